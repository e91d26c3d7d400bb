// Texts of the messages of Bible reading: the label of the current language
// when it has one, else the French default.
#pragma once
#include <cstddef>
#include <cstdint>

const char *pszLibelleBible(int32_t iNumero, const char *pszDefaut);

// Writes label iNumero (default pszDefaut), which holds one integer conversion,
// formatted with iValeur. A label from a language file is outside input: it is
// used as a format only when it holds exactly that conversion, else the
// default is used.
void FormateLibelleBible(char *pszTexte, size_t uTaille, int32_t iNumero, const char *pszDefaut, long iValeur);

// Message box of Bible reading: text label iTexte, caption label 5150.
void MessageLectureBible(int32_t iTexte, const char *pszDefaut);
