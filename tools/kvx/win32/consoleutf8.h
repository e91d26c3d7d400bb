// The Windows console shows the tool's UTF-8 output as UTF-8.
#pragma once

// Sets the console's output code page to UTF-8; nothing elsewhere.
void ConsoleEnUTF8();
