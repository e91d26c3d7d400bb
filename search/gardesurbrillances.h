// Keeps the highlight runs that the verses of a list show, so that a search
// made only to be counted leaves them as they were: the runs it gave the
// verses it kept are deleted and the former ones given back.
#pragma once
#include <vector>

class cListeObjets;

class cGardeSurbrillances {
public:
    // Notes the run list of every verse of the list.
    explicit cGardeSurbrillances(cListeObjets *pVersetsVoulus);
    // Gives them back; a run list that replaced one is deleted.
    ~cGardeSurbrillances();

private:
    cListeObjets *pVersets;
    std::vector<cListeObjets *> apRuns;

    cGardeSurbrillances(const cGardeSurbrillances &) = delete;
    cGardeSurbrillances &operator=(const cGardeSurbrillances &) = delete;
};
