// The application object of the Windows program: preferences in the registry
// of the current user (or the INI file), transparency through the system's
// SetLayeredWindowAttributes. Created during static initialisation, after the
// language and before the program's entry; destroyed after the entry returns.
#pragma once
#include "shell/moteurgraphique.h"

cMoteurGraphique &MoteurGraphique();
