/*
 * Storage for the shared character tables; as objects with static storage they start zero-filled.
 */
#include "foundation/tablescaracteres.h"

int32_t aiPonctuation[256];
int32_t aiLettre[256];
unsigned char aucPliageCasse[256];
unsigned char aucPliageAccents[256];
unsigned char aucPliageCasseAccents[256];
unsigned char aucAffichage[256];
