// Busy sections: long operations (searches, passages, moves in the history,
// commands on displayed verses) run inside one, and the application object
// shows the wait cursor while any is open. Code anywhere opens a section with
// cSectionAttente; without an application object nothing shows.
#pragma once

class cAttente {
public:
    virtual ~cAttente() {}
    virtual void EntreAttente() = 0;
    virtual void SortAttente() = 0;
};

// Installs the object told of busy sections (null: none) and returns the previous one.
cAttente *pInstalleAttente(cAttente *pAttente);

// A busy section for the length of a block.
class cSectionAttente {
public:
    cSectionAttente();
    ~cSectionAttente();

private:
    cAttente *pAttente;
    cSectionAttente(const cSectionAttente &) = delete;
    cSectionAttente &operator=(const cSectionAttente &) = delete;
};
