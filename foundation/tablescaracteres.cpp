#include "foundation/tablescaracteres.h"

int32_t aiPonctuation[256];
