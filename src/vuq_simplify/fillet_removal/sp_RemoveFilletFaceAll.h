// Removal of the recognised fillets of a body. The fillet, fillet-face and
// fillet-corner attributes that recognition left are the input; the
// recognition parameters (distance tolerance, largest fillet radius, angle
// tolerance in degrees) are those the recognition ran with.
//
// With a non-zero fillet removal check mask (or the key
// QRV_SIMP_FEATURE_GROUP_INFO_DIR set) the fillets are removed group by
// group of connected fillets and corners, largest radius first, each in a
// trial work body whose result replaces the originals only when it passes
// the checks the mask selects; otherwise the whole body is worked at once.
// Middle fillets between two others are held back and, recognised again,
// removed in a second pass.
//
// Every value the run changes for its work (the fillet neighbour check
// mode, the fitting limits, the model tolerances, the model execution
// count) is put back on every way out. Single-threaded.
#ifndef SP_REMOVE_FILLET_FACE_ALL_H
#define SP_REMOVE_FILLET_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include <cstdint>
#include <set>

// 0; 99 on any failure (logged under the entry's name), also when the
// held-back fillets cannot be recognised again or the host stopped the
// run; 11 geometry that is not finite in the body (refused before
// anything changes). A failure takes the run back (KspAutoTakeBackRun.h):
// the body and its attributes as they were.
enum : int { SP_FILLET_RC_NON_FINITE = 11 };
int sp_RemoveFilletFaceInBody3(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode,
                               int bCreateIntCrvFirst, int bRecalcCornerFirst);
int sp_RemoveFilletFaceInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode,
                               int bCreateIntCrvFirst);
int sp_RemoveFilletFaceInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int iPrepareMode);

// Bits of the fillet removal check mask and of the trial's status.
enum : int {
    SP_FILLET_STATUS_FREE_EDGES = 1,
    SP_FILLET_STATUS_ACUTE_EDGES = 2,
    SP_FILLET_STATUS_INTERSECTING_LOOPS = 4,
    SP_FILLET_STATUS_SELF_INTERSECTING_LOOPS = 8,
    SP_FILLET_STATUS_ACUTE_FACES = 16,
    SP_FILLET_STATUS_SELF_INTERSECTING_SHELLS = 32,
    SP_FILLET_STATUS_SELF_INTERSECTING_FACES = 256,
};

// The trial body of one fillet group. Beside the simplification trial it
// copies the faces in risk next to the fillet ends, carries the invalid
// fillet marks and the original-feature markers to the copies and marks
// the copies of the marginal edges, and chooses its checks by the fillet
// removal check mask. The clearance (0.2 at construction; the driver sets
// it to the distance tolerance) is the margin of the risk test and the
// distance of the shell check.
class KspBody4TryingFilletRemoval : public KspBody4TryingSimplification {
public:
    KspBody4TryingFilletRemoval();
    ~KspBody4TryingFilletRemoval() override;

    // The base copy, then the marks carried. Throws with the failed callee.
    void CopyTargetFaces(const FaceSet& faces, bool withSurroundingFaces);
    // The faces sharing a vertex with a target face, and the faces in risk
    // at the ends of the target faces' fillets. 0; throws with the callee.
    int GetSurroundingFaces(FaceSet* out) override;
    // 0; -1 when the face is no fillet face; throws with the callee.
    int AddSurroundingNonFilletFaceInRisk(AX_ELEMENT* pzFilletFace, FaceSet* psetFace);
    // The checks the mask selects, in their fixed order; *reason (may be
    // null) the status bit of the first that rejects, 0 when one fails.
    bool IsAcceptableInternalShape(int* reason) override;
    using KspBody4TryingSimplification::IsAcceptableInternalShape;
    // The baselines the mask selects. 0; 10 free edges; 11 acute edges; 12
    // intersecting loops; 14 acute faces; 13 self-intersecting loops or
    // shells.
    int StoreOptionalInfo(AX_MAPPING_ARRAY* mapping) override;
    // The base copy; the fillet-adjacent-surface links of the target face
    // across a marginal edge move to the new face. Throws with the callee.
    int CopyFaceInWorkBody2OriginalBody(AX_ELEMENT* workFace, AX_MAPPING_ARRAY* mapping,
                                        AX_ELEMENT** newFace) override;
    // Cleans the work body (loose face groups, isolated edges) and copies
    // it back. 0; 11 the clean-up; 12 the copy back; 99.
    int UpdateResult(int iRemovedCount);
    using KspBody4TryingSimplification::UpdateResult;

    void SetClearance(double dClearance) { nearEdgeDistance = dClearance; }
    double GetClearance() const { return nearEdgeDistance; }
};

// Adds to *psetId the ids of the faces touching a fillet (iAttrType 503)
// or chamfer (509) feature face without being one. 0; 99 (another type
// too: "Not fillet face or chamfer face attr").
int sp_CollectFacesSurroundingFilletOrChamfer(_AX_BODY* pzBody, int iAttrType, std::set<int32_t>* psetId);

#endif
