/* Notes which document the shell asked it to open: appends its second
 * argument and a line break to the file named by the first. Registered for
 * ".htm" in the end-to-end tests' Wine prefix, it shows which help page the
 * program asked for.
 *   note.exe FICHIER DOCUMENT */
#include <stdio.h>

int main(int argc, char **argv) {
    FILE *pFichier;
    if (argc < 3) return 2;
    pFichier = fopen(argv[1], "a");
    if (!pFichier) return 1;
    fprintf(pFichier, "%s\n", argv[2]);
    return fclose(pFichier) == 0 ? 0 : 1;
}
