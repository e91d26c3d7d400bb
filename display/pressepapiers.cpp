/*
 * Keeps the one installed clipboard in a file-level pointer; installing swaps it in and hands back
 * the former one.
 */
#include "display/pressepapiers.h"

namespace {
cPressePapiers *pPressePapiersCourant = nullptr;
}  // namespace

cPressePapiers *pInstallePressePapiers(cPressePapiers *pPressePapiers) {
    cPressePapiers *pAncien = pPressePapiersCourant;
    pPressePapiersCourant = pPressePapiers;
    return pAncien;
}

cPressePapiers *pPressePapiersInstalle() { return pPressePapiersCourant; }
