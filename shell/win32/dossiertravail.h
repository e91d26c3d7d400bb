// The working directory at start: left as it is when it holds a Bible, else
// moved to the program's own folder when that one holds one (a shortcut
// without a working folder). Runs before anything reads a file.
#pragma once

void ChoisitDossierDeTravail();
