// The shortest path of faces between two faces of a body: Dijkstra's search
// over the face adjacency of the whole body, a step costing the straight
// distance between representative points of the two faces. The search keeps
// its state in the two trace slots of every face of the body, so one body
// holds one search at a time: an overlapping search is refused. Results: 0,
// -1 as given per function, 99 after a logged failure.
#ifndef ST_SHORTEST_FACE_PATH_H
#define ST_SHORTEST_FACE_PATH_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <map>
#include <vector>

// Both maps are ordered by handle value.
using st_FacePointCache = std::map<AX_ELEMENT*, std::array<double, 3>>;
using st_FaceDistanceTable = std::map<AX_ELEMENT*, double>;

// Holds the trace slots of a body for one search; Held() is false when
// another holder has them already.
class st_FaceTraceSlotsHolder {
public:
    explicit st_FaceTraceSlotsHolder(const _AX_BODY* pzBody);
    st_FaceTraceSlotsHolder(const st_FaceTraceSlotsHolder&) = delete;
    st_FaceTraceSlotsHolder& operator=(const st_FaceTraceSlotsHolder&) = delete;
    ~st_FaceTraceSlotsHolder();
    bool Held() const { return m_bHeld; }

private:
    const _AX_BODY* m_pzBody;
    bool m_bHeld;
};

// Appends the path from the start face to the end face (both included) to
// *pvPath. The group's faces are handed to the clearing only: the search
// runs over every face of the body. The point cache is shared by the
// searches of one judgement. -1 when the end face is not reached.
int st_GetShortestPathBetweenFaces(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, int nFace, AX_ELEMENT* const* apzFace,
                                   st_FacePointCache* pmapPoint, std::vector<AX_ELEMENT*>* pvPath);
// Both trace slots of every face of the body set to 0.
int st_ClearFaceTraceInfo(_AX_BODY* pzBody, int nFace, AX_ELEMENT* const* apzFace);
// Relaxes the neighbour reached from the current face (its point cached).
int st_GetDistanceFromStartFace(AX_ELEMENT* pzNeighbor, AX_ELEMENT* pzCurr, st_FacePointCache* pmapPoint,
                                st_FaceDistanceTable* pmapDistance, double dCurrDistance);
// The unvisited face of the table nearest to the start, the first in
// table order on a tie; -1 none (*ppzCurrFace null).
int st_GetUndeterminedFaceWithShortestDistance(const st_FaceDistanceTable& mapDistance, AX_ELEMENT** ppzCurrFace);
// The centroid of the vertices of the face's first loop; -1 no vertex.
int st_CalculatePoint2RepresentFace(AX_ELEMENT* pzFace, double adRepresentativePoint[3]);
// Walks the previous-face slots back from the end face to the start face
// within nLimit steps and appends the path start first; -1 when the walk
// does not arrive (*pvPath unchanged then).
int st_GetFacePath(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, int nLimit, std::vector<AX_ELEMENT*>* pvPath);

#endif
