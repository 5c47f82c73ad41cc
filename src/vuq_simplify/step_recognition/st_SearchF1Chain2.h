// The F1 chain: a band of sliver faces joined end to end through their
// short end edges, found from one face, with its two long sides gathered
// into edge chains (side 0 of one face continuing side 0 of the next), and
// classified open, half-closed or closed.
#ifndef ST_SEARCH_F1_CHAIN2_H
#define ST_SEARCH_F1_CHAIN2_H

#include "vuq_simplify/step_recognition/sp_CheckStepUtil.h"

enum : int {
    ST_F1_CHAIN_OPEN = 0,
    ST_F1_CHAIN_HALF_CLOSED = 1,
    ST_F1_CHAIN_CLOSED = 2,
};

struct StF1Chain {
    StElementList vFace;                 // in the order the search reached them
    std::array<StElementList, 2> avEdge;  // side 0, side 1
    int iType = ST_F1_CHAIN_OPEN;
    st_ElementIdSet sEndFace;            // half-closed: faces common to the closing end edges
};

// The chain from the face within the width limit; an empty chain when the
// face starts none. Without the retry flag, and unless the chain is closed,
// a second search with the retry flag replaces it when that one is closed.
// 0; 99.
int st_SearchF1Chain2(double dLimit, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace, bool bPass, bool bRetry,
                      StF1Chain* pzChain);
// The sliver test of one face as the chain search makes it: its two sides
// and its end edges. 0 (also for no sliver); a step's code.
int st_IsSliverFace(double dLimit, AX_ELEMENT* pzFace, bool bStrict, bool bRotating, bool* pbSliver,
                    std::array<StElementList, 2>* pavSide, StElementList* pvEnd);
// Open, half-closed or closed; the end faces of a half-closed chain.
int st_IsFaceChainClosed(const StElementList& vChain, const std::array<StElementList, 2>& avSide, int* piType,
                         st_ElementIdSet* psEndFace);
// The free vertices of an edge chain (at most the first two stored).
int st_GetEdgeChainFreeVertex(const StElementList& vChain, int* pnFree, AX_ELEMENT* apzFree[2]);

#endif
