// The ends of intersection curves that belong together, in cyclic order
// around the place where they meet (a fillet corner, a fillet end edge, a
// connector with a gap): each curve is extended beyond its end,
// intersected with its neighbours, trimmed or lengthened to the
// intersection it should end at, and the curves made to share connectors
// there. Single-threaded; the curves and connectors of the current body
// change in place.
#ifndef ST_EXTEND_INT_CRVS_H
#define ST_EXTEND_INT_CRVS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

namespace mox {
class KxmAttribute;
}

// One end of an intersection curve: its start (bAtStart non-zero) or end.
struct SP_INTCRV_TERMINAL {
    mox::KxmAttribute* pzIntCrv;
    uint8_t bAtStart;
};

// Where two neighbouring extended curves meet.
struct SP_INTCRV_INTERSECTION {
    int iKind;       // 0 none usable; 1 within the intersection tolerance; 2 touching
    int iRigidity;   // 1 both curves flexible; 2 one; 3 neither (set when usable)
    double dParam1;  // on the extended curve of the first terminal
    double dParam2;  // on the extended curve of the second
    double adPoint1[3];
    double adPoint2[3];
};

enum : int {
    SP_INTCRV_NO_INTERSECTION = 0,
    SP_INTCRV_NEAR_INTERSECTION = 1,
    SP_INTCRV_TOUCHING_INTERSECTION = 2,
};

// A positive width limits how far a curve may be extended (1.5 times it);
// zero or less does not. *ppzConnector (may be null) is the connector chosen
// by score when no intersection made one. 0; -1 no neighbouring pair meets
// (nothing changed); 21 an extended curve; 22 a flexibility test; 23 an
// intersection; 31 an end; 32 the chosen connector (or no end scored); 33
// a connector merge; 99 an exception (memory too).
int st_ExtendIntCrvs(double dDistTol, const std::vector<SP_INTCRV_TERMINAL>& vzTerminal, double dWidth,
                     std::vector<mox::KxmAttribute*>* pvpzIntCrv, mox::KxmAttribute** ppzConnector);

// The base curve from the far end to the terminal's end, lengthened along
// the intersection of its two adjacent surfaces when it has no room beyond
// that end, oriented towards the end; *pdJunction where the curve's own end
// lies on it. The curve is the caller's (nwFreNbs). 0; 1, 2, 3, 4, 11, 12,
// 21, 22, 31, 32, 33 a failed step; 99.
int st_CalculateExtendedIntersectionCurve(mox::KxmAttribute* pzIntCrv, int bAtStart, NW_CURVE** ppzExtendedCurve,
                                          double* pdJunction);
// The intersection of the curve's two adjacent surfaces traced beyond the
// start (iSide 1) or the end (2) of its base curve. The traced curve is the
// caller's. 0; -1 not two adjacent surfaces; 99.
int st_CalculateExtendedIntCrvBySSI(const double adTol[3], int iSide, mox::KxmAttribute* pzIntCrv,
                                    const NW_CURVE* pzBaseCurve, NW_CURVE** ppzTraced);
// Where the extended curves of two neighbouring terminals meet; the
// connector flags of both may be set. 0; 1, 2 tolerances; 99.
int st_CalculateIntersectionPointOfIntersectionEdge(double dDistTol, int bFlexible1, int bFlexible2,
                                                    const NW_CURVE* pzExtended1, double dJunction1,
                                                    const NW_CURVE* pzExtended2, double dJunction2, double dWidth,
                                                    mox::KxmAttribute* pzIntCrv1, mox::KxmAttribute* pzIntCrv2,
                                                    SP_INTCRV_INTERSECTION* pzIntersection, uint8_t* pbConnector1,
                                                    uint8_t* pbConnector2);
// Two flexible curves whose meetings lie at an end of a curve do not meet.
int st_ExcludeFlexibleIntersectionOfZeroLength(mox::KxmAttribute* pzIntCrv1, mox::KxmAttribute* pzIntCrv2,
                                               SP_INTCRV_INTERSECTION azIntersection[2]);
// The terminal's parameter moved to the meeting it should end at.
// 0; 1, 4 tolerances; 41 the curve; 42 evaluation; 43 projection; 99.
int st_ModifyExtendedIntersectionEdge(mox::KxmAttribute* pzIntCrv, int bAtStart, const NW_CURVE* pzExtended,
                                      const SP_INTCRV_INTERSECTION* pzPrev, const SP_INTCRV_INTERSECTION* pzNext,
                                      int bFlexiblePrev, int bFlexible, int bFlexibleNext, int* piVtxScore);
// The terminal's connector moved to the curve's terminal point.
// 0; 1 tolerances; 11 the curve; 12 the relation; 13 evaluation; 99.
int st_SetIntCrvTerminalAsConnectorCod(mox::KxmAttribute* pzIntCrv, int bAtStart, mox::KxmAttribute** ppzConnector);
// The terminal's connector merged into pzConnector when they lie within
// twice the distance tolerance (or the terminal point does). 0; 99.
int st_ReplaceRelatedConnector(double dDistTol, mox::KxmAttribute* pzIntCrv, int bAtStart,
                               mox::KxmAttribute* pzConnector);
// Whether an adjacent surface of the curve is estimated.
int st_IsFlexibleIntCrv(mox::KxmAttribute* pzIntCrv, int* pbIsFlexible);
// Whether the two curves share an estimated adjacent surface.
int st_IsIntCrvPairWithCommonEstimatedSrf(mox::KxmAttribute* pzIntCrv1, mox::KxmAttribute* pzIntCrv2,
                                          int* pbIsCommonEstimatedSrf);

#endif
