// Message boxes of Bible reading, with their texts taken from the language.
#pragma once
#include <cstdint>

// Text label iTexte (default pszDefaut), caption label 5150.
void MessageLectureBible(int32_t iTexte, const char *pszDefaut);
// The same, the publisher's web address following the text.
void MessageLectureBibleAvecSite(int32_t iTexte, const char *pszDefaut);
// The caption of every Bible reading message: label 5150.
const char *pszTitreLectureBible();
