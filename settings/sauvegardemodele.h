// What the application object asks of the search model when everything is
// written out: its own names, its history and its options.
#pragma once

class cSauvegardeModele {
public:
    virtual ~cSauvegardeModele() {}
    virtual void Sauve() = 0;
};
