// The shells that the interference tests of restored faces compare: faces
// copied into shells of a trial work body, either as they are now (the
// simplified faces of a replaced-faces attribute, opposite faces named by
// records) or as they were (the stored original-shape bodies). Among the
// bodies of an assembly the opposite faces are copied into the assembly's
// frame by their own instance path, and the whole volume is then brought
// into the frame of the body being restored by the inverse of its path; so
// the opposite shell is built before the own one.
//
// The target body must be the current body. Every function returns 0, or
// 99 after a failure recorded under its own name ("pzParentBody",
// "pzParentShell", "adMtxInstancePath", or the failed callee's name).
#ifndef SP_RESTORE_INTERSECT_GEOMETRY_TO_ORIGINAL_SHAPE_H
#define SP_RESTORE_INTERSECT_GEOMETRY_TO_ORIGINAL_SHAPE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/qox3_interface/q3_CollectAttributeRelated.h"
#include "vuq_simplify/framework/st_CheckBodiesInterfereByExternalExe.h"

#include <cstdint>
#include <map>
#include <vector>

using KspInstancePath = std::vector<int32_t>;

// A face that a simplified face runs into.
struct OppositeFaceRecord {
    int32_t faceId = -1;
    int32_t bodyId = -1;
};
// The same among the bodies of an assembly: the instance path of the body
// that holds the face, and of the body being restored.
struct OppositeFaceRecordAmongBodies : OppositeFaceRecord {
    KspInstancePath facePath;
    KspInstancePath ownPath;
};

using OppositeFaceList = std::vector<OppositeFaceRecord>;
using OppositeFaceListAmongBodies = std::vector<OppositeFaceRecordAmongBodies>;
// Replaced-faces attribute -> record, ordered by (the attribute's body id,
// its id); the records of one attribute in the order they came. It serves
// as the opposite-attribute map of the tests and as the table of the
// restoration.
using OppositeFaceMap = std::multimap<AX_ELEMENT*, OppositeFaceRecord, KelCompareAttributeId>;
using OppositeFaceMapAmongBodies = std::multimap<AX_ELEMENT*, OppositeFaceRecordAmongBodies, KelCompareAttributeId>;
using IntersectGeometryTable = OppositeFaceMap;
using IntersectGeometryTableAmongBodies = OppositeFaceMapAmongBodies;

// One simplification of the restoration and what was decided for it.
struct KspAttributeEntry {
    AX_ELEMENT* attribute = nullptr;
    // -1 undecided, 0 keep the simplified faces, 1 restore the original.
    int32_t flag2Restore = -1;
};
using KspAttributeTable = std::vector<KspAttributeEntry>;
// Restorations per body, ordered by body id.
using KspRestorationCounts = std::map<_AX_BODY*, int32_t, KelCompareIdElementPtr>;
// Original face id -> original face id of pairs to pass over.
using KspIgnoredFacePairs = std::multimap<int32_t, int32_t>;

// An empty shell in the body's first volume ("WorkVol4Restoration" made
// when the body has none).
int st_CreateEmptyShell(_AX_BODY* pzBody, AX_ELEMENT** ppzShell);
// A shell of copies of the attribute's faces as they are now.
int st_AppendShellOfReplacedFaces(_AX_BODY* pzBody, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell);
// A shell of copies of every face of the attribute's stored body.
int st_AppendShellOfOriginalFaces(_AX_BODY* pzBody, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell);
// Copies of the faces the records name; a face no longer there is passed
// over. Among bodies, the records of one body share one mapping array and
// every record must have the same own path (refused otherwise).
int st_CopyOppositeFaces2Shell(const OppositeFaceList& vzRecord, AX_ELEMENT* pzShell);
int st_CopyOppositeFaces2Shell(const OppositeFaceListAmongBodies& vzRecord, AX_ELEMENT* pzShell);
// Copies of every face of the stored bodies of the map's attributes.
int st_CopyOppositeOriginalFaces2Shell(const OppositeFaceMap& mzRecord, AX_ELEMENT* pzShell);
int st_CopyOppositeOriginalFaces2Shell(const OppositeFaceMapAmongBodies& mzRecord, AX_ELEMENT* pzShell);
int st_AppendShellOfOppositeFaceData(_AX_BODY* pzBody, const OppositeFaceList& vzRecord, AX_ELEMENT** ppzShell);
int st_AppendShellOfOppositeFaceData(_AX_BODY* pzBody, const OppositeFaceListAmongBodies& vzRecord,
                                     AX_ELEMENT** ppzShell);
int st_AppendShellOfOppositeOriginalFaceData(_AX_BODY* pzBody, const OppositeFaceMap& mzRecord,
                                             AX_ELEMENT** ppzShell);
int st_AppendShellOfOppositeOriginalFaceData(_AX_BODY* pzBody, const OppositeFaceMapAmongBodies& mzRecord,
                                             AX_ELEMENT** ppzShell);
// The product of the path's instance matrices in path order (the identity
// for an empty path), or its inverse.
int st_GetMatrixOfInstancePath(const KspInstancePath& viPath, double adMatrix[16], bool bInverse);
// Transforms the volume by the inverse of the path's matrix; nothing for an
// empty path.
int st_ApplyInverseMatrix2Volume(AX_ELEMENT* pzVolume, const KspInstancePath& viPath);

// ---- Restoration of intersection geometry ----

// Restores, whole, every simplification of the body whose new faces run
// into other faces and whose original faces (or the opposite ones) would
// not; counts and logs the restorations. *pbRestored (may be null) 1 when
// any was restored, *pnFeature (may be null) the features they stood for.
int sp_RestoreAllIntersectGeometryInBody(_AX_BODY* pzBody, const KspRestorationCounts& mzCounts,
                                         const KspIgnoredFacePairs* pmzIgnored, int* pbRestored, int* pnFeature);
int sp_RestoreAllIntersectGeometryInBody(_AX_BODY* pzBody, int* pbRestored, int* pnFeature);
// The decision and the restoration over a table. A test that cannot give
// a verdict keeps its simplification; the log is written also when a
// restoration fails (99 then).
int st_RestoreIntersectGeometryByAttributeTable(const IntersectGeometryTable& mzTable,
                                                const KspRestorationCounts& mzCounts, KspAttributeTable* pvzAttr,
                                                int* pbRestored, int* pnFeature);
int st_RestoreIntersectGeometryByAttributeTable(const IntersectGeometryTableAmongBodies& mzTable,
                                                const KspRestorationCounts& mzCounts, KspAttributeTable* pvzAttr,
                                                int* pbRestored, int* pnFeature);
// The table's attributes by the face area of their stored bodies,
// ascending, stable.
int st_GetOrderedAttributeArray(const IntersectGeometryTable& mzTable,
                                std::vector<std::pair<AX_ELEMENT*, double>>* pvzOrdered);
int st_GetOrderedAttributeArray(const IntersectGeometryTableAmongBodies& mzTable,
                                std::vector<std::pair<AX_ELEMENT*, double>>* pvzOrdered);
int st_GetFlag2RestoreGeometry(const KspAttributeTable& vzAttr, AX_ELEMENT* pzAttr, int* piFlag);
int st_SetFlag2RestoreGeometry(KspAttributeTable* pvzAttr, AX_ELEMENT* pzAttr, int iValue);
// A "Fail2Simplify" record on all faces of the body.
int st_AttachLogErrorInfo(_AX_BODY* pzBody, const char* acMessage);
// The caller's counts plus the restorations of the table, written.
int st_WriteLogMessageAboutRestorations(const KspAttributeTable& vzAttr, const KspRestorationCounts& mzCounts);
// Nothing for no body; else a head line and one line per body, by body id.
int sp_WriteLogMessageAboutRestorations(const KspRestorationCounts& mzCounts);

// ---- Restoration among bodies ----

// The outside checker's interfering face pairs among the bodies and
// instances of the model; simplifications that run into another body are
// restored by the same decision as within a body.
int sp_RestoreAllIntersectGeometryAmongBodies();
// A record per face that belongs to a replaced-faces attribute, naming the
// other side's face; equal records of one attribute are kept once. A
// result whose parse failed (a side id below 1) is passed over.
int st_CreateIntersectGeometryTableAmongBodies(const InterferenceCheckResultList& vzResult,
                                               IntersectGeometryTableAmongBodies* pmzTable);

#endif
