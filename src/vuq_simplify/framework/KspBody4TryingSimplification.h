// The trial work body of the feature removals. The removal copies the
// faces of a feature and their neighbours into the work body, changes the
// copy and keeps the change only when the new shape passes tests. The
// Store* operations measure the copies right after the copy (from slot 7),
// the CheckNewCreation* tests judge the changed work body (from slot 5)
// against those measurements, so that only defects the operation created
// reject the result. The class itself runs no test: its subclasses choose.
//
// What counts as new: a face without "$OrgFaceId" (below 1); a free edge
// that is neither the copy of a marginal edge nor of an edge that was free
// before; an acutely connected edge whose id is not among those stored; for
// the counted checks, a count above the stored one. A count of -1 means
// nothing was stored, and its test answers not acceptable.
//
// While any trial body lives, the check framework's flag that restricts
// checks to shown elements is 0; when the last one goes, the flag is as it
// was before the first (trial bodies may go in any order).
#ifndef KSP_BODY_4_TRYING_SIMPLIFICATION_H
#define KSP_BODY_4_TRYING_SIMPLIFICATION_H

#include "vuq_element/trial_body/KelBody4Trial.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// Face id -> ids of the faces it intersects within a self-intersecting
// shell of the original body; built once per run by the driver.
using KspSelfIntersectingFacePairs = std::map<int32_t, std::set<int32_t>>;

class KspBody4TryingSimplification : public KelBody4Trial {
public:
    KspBody4TryingSimplification();
    ~KspBody4TryingSimplification() override;

    // KelBody4Trial::Initialize.
    int Initialize() override;
    // KelBody4Trial::Terminate (1 when it fails), then the stored
    // information is cleared; the face-pair map stays.
    int Terminate() override;
    // The faces sharing a vertex with a target face, going on across faces
    // that close around their surface (added one pass later). 0; 11 the
    // connected faces; 21 the closure test.
    int GetSurroundingFaces(FaceSet* out) override;
    // The new face takes over the original's known intersection partners,
    // both ways. 0; 99 (logged).
    int OnUpdateFaceInOriginalBody(AX_ELEMENT* originalFace, AX_ELEMENT* newFace) override;

    // ---- Stores (0 or the code of the failed step) ----
    int StoreOriginalFreeEdges(AX_MAPPING_ARRAY* mapping);
    int StoreAcuteConEdges(AX_MAPPING_ARRAY* mapping);
    int StoreLoopsIntersect();
    int StoreSelfIntersectingLoop();
    int StoreAcuteConFaces();
    int StoreLoopGap();
    // Known self-intersecting pairs among the target faces (with a face-pair
    // map), else the count of check 174 on the work body. 0; 11 tolerance;
    // 12 check; 13 count.
    int StoreSelfIntersectingShells();

    // ---- Tests (*pbIsOk true when acceptable; a code leaves it false) ----
    int CheckNewCreationFreeEdge(bool* pbIsOk);
    int CheckNewCreationAcutelyConnectedEdge(bool* pbIsOk);
    int CheckNewCreationAcutelyConnectedFaces(bool* pbIsOk);
    int CheckNewCreationLoopsIntersect(bool* pbIsOk);
    int CheckNewCreationSelfIntersectingLoops(bool* pbIsOk);
    int CheckNewCreationLoopGap(bool* pbIsOk);
    int CheckNewCreationSelfIntersectingFaces(bool* pbIsOk);
    // Check 174 on the work body: the intersections neither known before
    // nor explained by an acute connection or a self-intersecting loop must
    // not outnumber the stored count; then the new faces against the old
    // ones. A null face-pair map counts as empty. 0; 11 tolerance; 12
    // removal; 13 check; 14 list.
    int CheckNewCreationSelfIntersectingShells(bool* pbIsOk);
    // The work faces against the faces of the original body that stay in
    // the shells of the trial: an intersection passes only within 5 x
    // tolerance 0 of the border of the copied region, or when the pair was
    // known. 0; failures throw.
    int CheckNewCreationSelfIntersectionBetweenNewAndOldFaces(bool* pbIsOk);
    // Faces whose loop, split at its self-touching points, holds a part
    // that runs the wrong way: the work body must not have more than the
    // target faces had. Classifying fits the edge ends of the faces it
    // looks at to their vertices, target faces included. 0; 1 the work
    // faces; 2 tolerance; 11, 12 the first or second count (*pbIsOk false).
    int CheckNewCreationSelfIntersectingLoopsEx(bool* pbIsOk);

    void SetSelfIntersectingFacePairs(KspSelfIntersectingFacePairs* pzPairs) { selfIntersectingFacePairs = pzPairs; }
    KspSelfIntersectingFacePairs* GetSelfIntersectingFacePairs() const { return selfIntersectingFacePairs; }
    int GetNumLoopsIntersect() const { return numLoopsIntersect; }
    int GetNumSelfIntersectingLoops() const { return numSelfIntersectingLoops; }
    int GetNumAcuteConFaces() const { return numAcuteConFaces; }
    int GetNumLoopGaps() const { return numLoopGaps; }
    const std::set<int32_t>& GetAcuteEdgeCopyIds() const { return acuteEdgeCopyIds; }

protected:
    // Near-common-edge distance of the shell and face intersection checks.
    double nearEdgeDistance = 0.2;
    int savedCheckOnlyShownFlag = 0;
    // Free edges of the target faces -> id of the copy.
    IdMap originalFreeEdges;
    // Ids of the copies of edges that were acutely connected before.
    std::set<int32_t> acuteEdgeCopyIds;
    int numLoopsIntersect = -1;
    int numSelfIntersectingLoops = -1;
    int numSelfIntersectingShells = -1;
    int numAcuteConFaces = -1;
    int numLoopGaps = -1;
    // Not owned; may be null.
    KspSelfIntersectingFacePairs* selfIntersectingFacePairs = nullptr;

private:
    // One counted check: the store and the test share it.
    int StoreCount(const char* acName, int iCheck, int* piCount);
    int CheckCount(const char* acName, int iCheck, int iStored, bool* pbIsOk);
};

// Exposed for the tests of the trial bodies: the loop check passes over two
// uv-curves whose edges both carry the ignore marker.
int st_MarkIgnoreEdgeInFace(AX_ELEMENT* pzFace);
int st_UnmarkIgnoreEdgeInBody(_AX_BODY* pzBody);

#endif
