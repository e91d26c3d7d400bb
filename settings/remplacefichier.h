// Replacing a file by another in one step, so that the destination holds either
// its old contents or the new ones, never a part of them.
#pragma once

// Renames pszSource to pszDestination, replacing a destination that exists (on
// Windows through MoveFileExW with MOVEFILE_REPLACE_EXISTING). Returns 0, or the
// system's error code (never 0) on failure, when both files are left as they were.
int iRemplaceFichier(const char *pszSource, const char *pszDestination);
