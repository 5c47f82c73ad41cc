// The storage of the S-brep in the attributes of its body: creation and
// kind checks of S-elements, their links to one another (element references
// from parent to child, found backwards through the relations) and their
// references to B-rep elements and curves.
//
// Every operation completes or throws: a failed check raises
// KxuRuntimeError with the text of the check, a failed call
// KxuRuntimeErrorWithMsg with the callee's name; each level logs the failure
// under "KsbSbrepAccessorUtil::" and the operation's name. A failure that
// concerns one element of a list being read is recorded (ax_ErrorClear) and
// that element skipped. The writers check every argument before they change
// anything.
//
// S-elements, bodies and B-rep elements are legacy handles. Arrays handed
// out are ax_calloc blocks (null when empty) that the caller frees with
// ax_free; curves handed out are copies freed with nwFreNbs. Outputs that
// may be null are written only when given.
#ifndef KSB_SBREP_ACCESSOR_UTIL_H
#define KSB_SBREP_ACCESSOR_UTIL_H

#include "vuq_sbrep/ax_SbrepTypes.h"

namespace mox {
class KxmAttribute;
}

namespace vuq {

class KsbSbrepAccessorUtil {
public:
    KsbSbrepAccessorUtil() = delete;

    // ---- S-elements ----
    // A new attribute of the kind on the body, id = the body's largest
    // attribute id + 1, without properties.
    static AX_ELEMENT* CreateSbrepSkeleton(AX_ELEMENT* pzBody, int eKind);
    // "eExpectedType == eActualType".
    static void VerifyAttrType(AX_ELEMENT* pzElement, int eExpectedType);
    // An SGeometry whose "$Type" is the given one ("eActual == eExpected").
    static void VerifySGeometryType(AX_ELEMENT* pzElement, int eExpected);
    // The attribute object; the second form checks the kind first.
    static mox::KxmAttribute* GetQox3Attribute(AX_ELEMENT* pzElement);
    static mox::KxmAttribute* GetQox3Attribute(AX_ELEMENT* pzElement, int eKind);
    // The owning body ("eType == AX_BODY_TYPE" for another owner).
    static AX_ELEMENT* GetSbrepBody(AX_ELEMENT* pzElement);
    static AX_ELEMENT* GetSbrepBody(AX_ELEMENT* pzElement, int eKind);

    // ---- Links ----
    // The first S-element of the kind under the key; null for none.
    static AX_ELEMENT* GetSbrepChild(AX_ELEMENT* pzHolder, const char* acKey, int eChildKind);
    // Those of the kind under the key, in stored order.
    static void GetSbrepAllChildren(AX_ELEMENT* pzElement, const char* acKey, int eChildKind, int* pnChild,
                                    AX_ELEMENT*** papzChild);
    // The S-elements of the kind that hold the child under the key.
    static AX_ELEMENT* GetSbrepParent(AX_ELEMENT* pzChild, const char* acKey, int eParentKind);
    static void GetSbrepAllParent(AX_ELEMENT* pzChild, const char* acKey, int eParentKind, int* pnParent,
                                  AX_ELEMENT*** papzParent);
    // The child becomes the only element under the key; a former child is
    // only unlinked. The first form checks both kinds.
    static void SetSbrepChild(int eParentKind, AX_ELEMENT* pzParent, const char* acKey, int eChildKind,
                              AX_ELEMENT* pzChild);
    static void SetSbrepChild(mox::KxmAttribute* pzParent, const char* acKey, mox::KxmAttribute* pzChild);
    // The S-elements of the kind whose SGeometry references the element.
    static void GetElementAllSbrep(AX_ELEMENT* pzElement, int eKind, int* pnSbrep, AX_ELEMENT*** papzSbrep);
    // Deletes the S-element's SGeometry when it has one.
    static void DeleteSbrepChildSGeometry(AX_ELEMENT* pzElement);

    // ---- Content: B-rep elements, UV curves and 3D curves ----
    // The first vertex under "$Vertex", null for none.
    static AX_ELEMENT* GetSbrepChildVertex(AX_ELEMENT* pzSGeometry);
    // "$Vertex" holds the vertex afterwards, nothing for null.
    static void UpdateSbrepChildVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT* pzVertex);
    // "$Edge": edges with directions, in stored order.
    static void GetSbrepChildEdge(AX_ELEMENT* pzElement, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir);
    static void UpdateSbrepChildEdge(AX_ELEMENT* pzElement, int nEdge, AX_ELEMENT* const* apzEdge,
                                     const int* aeEdgeDir);
    // "$UVCrv": UV curves with directions, in stored order.
    static void GetSbrepChildUVCrv(AX_ELEMENT* pzElement, int* pnUvc, AX_ELEMENT*** papzUvc, int** paeUvcDir);
    static void UpdateSbrepChildUVCrv(AX_ELEMENT* pzElement, int nUvc, AX_ELEMENT* const* apzUvc,
                                      const int* aeUvcDir);
    // "$Face/Forward" (sense 1) then "$Face/Against" (sense -1).
    static void GetSbrepChildFace(AX_ELEMENT* pzElement, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir);
    static void UpdateSbrepChildFace(AX_ELEMENT* pzElement, int nFace, AX_ELEMENT* const* apzFace,
                                     const int* aeFaceDir);
    // "$3DCurve": copies of the curves with directions.
    static void GetSbrepChild3DCurve(AX_ELEMENT* pzElement, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir);
    static void UpdateSbrepChild3DCurve(AX_ELEMENT* pzElement, int nNbc, const NW_CURVE* const* apzNbc,
                                        const int* aeNbcDir);
    // A trim-curve list under its key (an array-element key of
    // "$SideTrimCrv" or "$TermTrimCrv"): the entries that hold a UV curve
    // or a 3D curve.
    static void GetSbrepChildTrimCurve(AX_ELEMENT* pzElement, const char* acListKey, int* pnCurve,
                                       AX_SBREP_TRIM_CURVE** pazCurve);
    static void UpdateSbrepChildTrimCurve(AX_ELEMENT* pzElement, const char* acListKey, int nCurve,
                                          const AX_SBREP_TRIM_CURVE* azCurve);
};

} // namespace vuq

#endif
