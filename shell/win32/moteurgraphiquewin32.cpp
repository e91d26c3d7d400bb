#include "shell/win32/moteurgraphiquewin32.h"

#include "foundation/win32/systemewin32.h"
#include "settings/ihmlangue.h"
#include "settings/win32/parametretransparence.h"
#include "settings/win32/registrewin32.h"

cMoteurGraphique &MoteurGraphique() {
    // The system services, the language and the registry exist before the
    // object and outlive it.
    ServicesProgrammeWin32();
    IHMLangue();
    static cMoteurGraphique moteur(&RegistreWin32(),
                                   reinterpret_cast<void *>(pfnSetLayeredWindowAttributesSysteme()));
    return moteur;
}

namespace {
[[maybe_unused]] cMoteurGraphique &moteurInitial = MoteurGraphique();
}  // namespace
