// A verse-per-line or tab-separated text of any content (lecturebible.h says what must hold).
#include "lecturebible.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t uTaille) {
    EssaieLecteurs(pData, uTaille, {iLitVersetsParLigne, iLitTabulations});
    return 0;
}
