// The standard error box for a failed system call: caption "%s=%d" filled with
// label 5020 ("Dernière erreur") and the code, text the system's description
// of the code, information icon, no owner window.
#pragma once
#include <cstdint>

void AfficheErreurSysteme(uint32_t uCode);
