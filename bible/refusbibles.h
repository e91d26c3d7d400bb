// The message about Bible files refused at start: one box for them all, so
// that a user with ten Bibles and one damaged knows which file to replace.
#pragma once
#include <string>

class cListeDeChaines;

// The caption of every Bible reading message: label 5150.
const char *pszTitreLectureBible();
// The text of that box: a single file's message alone; several listed one
// after the other under label 5807. When no Bible could be loaded at all,
// label 5500 follows: only then does the program have nothing to work on.
// Empty when nothing was refused.
std::string sTexteRefusBibles(cListeDeChaines *pRefus, int bAucuneBible);
// Shows that box (no owner, OK), nothing when nothing was refused.
void AfficheRefusBibles(cListeDeChaines *pRefus, int bAucuneBible);
