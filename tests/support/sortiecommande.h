// The output of a shell command (the SWORD tools' exports), "" when it fails
// or cannot run (the Windows build under Wine).
#pragma once
#include <cstdio>
#include <string>

inline std::string sSortieCommande(const std::string &sCommande) {
    std::string s;
#ifndef _WIN32
    FILE *pTube = popen((sCommande + " 2>/dev/null").c_str(), "r");
    if (!pTube) return s;
    char ac[1 << 16];
    size_t n;
    while ((n = std::fread(ac, 1, sizeof ac, pTube)) > 0) s.append(ac, n);
    if (pclose(pTube) != 0) s.clear();
#else
    (void)sCommande;
#endif
    return s;
}
