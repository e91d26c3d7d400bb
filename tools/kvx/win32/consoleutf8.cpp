/*
 * Switches the Windows console output to UTF-8; does nothing elsewhere.
 */
#include "consoleutf8.h"

#ifdef _WIN32
#include <windows.h>

void ConsoleEnUTF8() { SetConsoleOutputCP(CP_UTF8); }
#else
void ConsoleEnUTF8() {}
#endif
