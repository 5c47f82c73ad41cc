// The working record of the edge-loop classifiers and the storing of a
// found path: the path becomes a temporary loop, a loop that passes one
// vertex twice is split there (and each of the two loops again), and every
// simple loop is kept as an edge array in path order. The temporary loops
// are deleted before storing returns, also after a failure.
#ifndef ST_LOOP_SEARCH_DATA_H
#define ST_LOOP_SEARCH_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_utility/KutAutoPtr.h"

#include <set>
#include <vector>

struct AX_LOOP_SEARCH_DATA {
    // The arrays hold nCapacity loops; paths hold up to nCapacity edges.
    AX_LOOP_SEARCH_DATA(int nCapacity, int iMode);
    AX_LOOP_SEARCH_DATA(const AX_LOOP_SEARCH_DATA&) = delete;
    AX_LOOP_SEARCH_DATA& operator=(const AX_LOOP_SEARCH_DATA&) = delete;
    // Frees every edge array not handed out.
    ~AX_LOOP_SEARCH_DATA();

    // Moves the loops to the caller: *pnLoop always, the sizes and the
    // edge arrays each when asked for (nothing for no loop); what is not
    // asked for is freed here.
    void HandOut(int* pnLoop, int** ppnSize, AX_ELEMENT**** ppapzLoop);

    // Usable edges not yet taken (membership only, never walked).
    std::set<AX_ELEMENT*> setRemaining;
    AX_ELEMENT* pzStartVertex = nullptr;
    std::vector<AX_ELEMENT*> vPath;
    int bClosed = 0;
    int nLoop = 0;
    KutAutoPtr<int> anLoopSize;
    KutAutoPtr<AX_ELEMENT**> apzLoopEdge;
    int nCapacity = 0;
    int iMode = 0;
    AX_ELEMENT* pzFarEnd = nullptr;
    // Edges a search took and dropped again in a dead branch; the closed
    // search gives them back once it is done, for the loops after it.
    std::vector<AX_ELEMENT*> vDropped;
};

// One temporary loop while it is checked for a self-touch and stored.
struct AX_LOOP_DIVISION_DATA {
    AX_ELEMENT* pzLoop = nullptr;
    int bFound = 0;
    AX_ELEMENT* pzFirstArrival = nullptr;
    AX_ELEMENT* pzFirstDeparture = nullptr;
    AX_ELEMENT* pzSecondArrival = nullptr;
    AX_ELEMENT* pzSecondDeparture = nullptr;
};

// Stores the current path as loops and empties it. 0; 1 null record; 11
// ax_CreateTemporaryLoop; 12 st_CheckAndStoreLoopData; 13 ax_dellop.
int st_StoreResultLoop(AX_LOOP_SEARCH_DATA* pzSearch, int bKeepSelfTouching);

// Splits pzDivision->pzLoop at the vertices it passes twice (unless
// bKeepSelfTouching) and stores each simple loop; the split-off loops are
// deleted, and so is the loop given when it was split (its field then
// null). 0; 1 null record; 11 the self-touch search; 12 the division or the
// deletion of the divided loop; 13 a split-off loop; 21 "loop counter is
// over allocated size"; 22 ax_GetLoopAllUVc; 23 ax_calloc; 24
// ax_GetUvcEdge.
int st_CheckAndStoreLoopData(AX_LOOP_DIVISION_DATA* pzDivision, AX_LOOP_SEARCH_DATA* pzSearch,
                             int bKeepSelfTouching);

#endif
