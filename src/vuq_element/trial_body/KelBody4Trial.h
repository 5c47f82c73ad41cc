// A trial of a change to part of a body, made on a copy. The target faces of
// one body (the original body) are copied, with the faces around them on
// request, into a new body of the same model (the work body); the operation
// changes the work body only. Afterwards the trial tells whether the result
// may replace the originals: every edge on the border of the copied region
// must still be there unchanged, and the subclass's test of the new shape
// must pass. If so, UpdateResult copies every face of the work body back,
// joined to the untouched rest through the original border edges and their
// vertices, deletes the replaced faces and their inner edges, and records
// the replacement (replaced-faces attribute and original-shape store);
// otherwise Terminate drops the work body and the original is untouched.
//
// Order of one trial: construct; Initialize; CopyTargetFaces; the operation
// on workBody; IsResult2BeUpdated; UpdateResult when the answer is yes;
// Terminate; destroy. A trial still initialized when it is destroyed (an
// exception left the driver) is terminated by the destructor.
//
// Every face copied into the work body carries the integer property
// "$OrgFaceId": the id of the original face; a work face without it (or
// below 1) was made by the operation. Containers are ordered by element id.
//
// Single-threaded: a trial adds and removes a body of the current model and
// changes the current body inside UpdateResult (put back on exit) and in
// Terminate (savedCurrentBody made current again).
#ifndef KEL_BODY_4_TRIAL_H
#define KEL_BODY_4_TRIAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <map>
#include <vector>

struct AX_MAPPING_ARRAY;

class KelBody4Trial {
public:
    using FaceSet = st_ElementIdSet;
    using ElementSet = st_ElementIdSet;
    using IdMap = std::map<AX_ELEMENT*, int32_t, KelCompareIdElementPtr>;
    using IdMultiMap = std::multimap<AX_ELEMENT*, int32_t, KelCompareIdElementPtr>;

    KelBody4Trial() = default;
    KelBody4Trial(const KelBody4Trial&) = delete;
    KelBody4Trial& operator=(const KelBody4Trial&) = delete;
    // Terminates a trial that is still initialized; never throws.
    virtual ~KelBody4Trial();

    // A new empty body of the model (id above the largest) becomes the work
    // body; the current body is remembered and stays current. 0; 1 the
    // current body; 11 the largest body id; 12 the new body. Logs and passes
    // exceptions.
    virtual int Initialize();
    // Deletes the work body (failures reported), makes savedCurrentBody
    // current again and empties the containers. 0; 1 when the saved body
    // cannot be made current. Logs and passes exceptions.
    virtual int Terminate();

    // *update: the result may replace the target faces; *reason (may be
    // null) what the subclass's test says. Always false while the
    // environment key QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT is set. 0; 99 for
    // a null update ("pbUpdateResult") or an exception.
    virtual int IsResult2BeUpdated(bool* update, int* reason);
    // Copies the work body's faces into the original body in place of the
    // target faces, records the replacement unless noReplacedFacesRecord or
    // the original-shape store is not initialized, deletes the target faces
    // and the inner edges left without uv-curve. A failure before a target
    // face is deleted deletes again what the copy-back made, so the original
    // body is as it was. 0; the code of the failed step; 99.
    virtual int UpdateResult(bool noReplacedFacesRecord, int featureCount);
    // Slot 5: the result of slot 6; reason untouched.
    virtual bool IsAcceptableInternalShape(int* reason);
    // Slot 6: true.
    virtual bool IsAcceptableInternalShape();
    // Slot 7: what a subclass's tests need about the copies, right after the
    // copy; the mapping array maps original elements to their copies. 0.
    virtual int StoreOptionalInfo(AX_MAPPING_ARRAY* mapping);
    // Slot 8: the faces sharing a vertex with a target face, not target
    // faces themselves. 0; 99 ("ax_GetFaceAllConnectedFaces2").
    virtual int GetSurroundingFaces(FaceSet* out);
    // Slot 9: copies a work face into the current body (the original body)
    // under the mapping array (work element -> original element), carries
    // the original-feature marker and gives the copy a face use in the
    // original shell that corresponds to the work shell. *newFace the copy.
    // 0; the code of the failed step. Logs and passes exceptions.
    virtual int CopyFaceInWorkBody2OriginalBody(AX_ELEMENT* workFace, AX_MAPPING_ARRAY* mapping,
                                                AX_ELEMENT** newFace);
    // Slot 10: called for every face copied back whose original is known. 0.
    virtual int OnUpdateFaceInOriginalBody(AX_ELEMENT* originalFace, AX_ELEMENT* newFace);

    // Copies the faces (all of one body) and, with withSurroundingFaces, the
    // faces around them into the work body, with the attributes related to
    // them; stores the marginal and inner edges, runs slot 7 and resets the
    // modification counters of the work body's edges. *mappingOut (may be
    // null) receives the copy's mapping array (original -> work element),
    // which the caller frees with ax_FreeMappingArray. An empty set does
    // nothing (0). 0; the code of the failed step; 99.
    int CopyTargetFaces(const FaceSet& faces, bool withSurroundingFaces, AX_MAPPING_ARRAY** mappingOut);
    // Gives workFace a face use in the work shell of originalFace's shell
    // (a new "WorkVol" volume and shell for a shell not met before). A face
    // without face use stays without. 0; the code of the failed step.
    int MaintainShellMapping(AX_ELEMENT* originalFace, AX_ELEMENT* workFace);
    // Fills innerEdges and marginalEdges and forbids changes to the copies
    // of the marginal edges. 0; the code of the failed step.
    int StoreMarginalEdges(AX_MAPPING_ARRAY* mapping);
    // True when the copy of every marginal edge is still in the work body,
    // unmodified (edge and curve) and used by exactly one uv-curve.
    bool IsNoModifiedMarginalEdge();

    // "$OrgFaceId" of a face; -1 without format-3 element or property, or
    // when the reading fails.
    static int GetOriginalFaceId(AX_ELEMENT* face);
    // Writes "$OrgFaceId"; nothing for a face without format-3 element.
    static void SetOriginalFaceId(AX_ELEMENT* face, int id);

    // Appends "<body name>,<body id>,<number>,<target face ids...>" to
    // <directory>/<model file base name>__MappingInfo.csv and, with
    // writeBody above 0, writes the work body to
    // <directory>/<base name>__<body id>_<number>.qox. 0; 10 null
    // directory; 11 body name; 12 body id; 13 model file name; 31 the csv
    // cannot be opened; 32 it cannot be written or closed; 24 the body file.
    int WriteMappingInfo(const char* directory, int number, int writeBody);

    _AX_BODY* GetWorkBody() const { return workBody; }
    _AX_BODY* GetOriginalBody() const { return originalBody; }
    const FaceSet& GetTargetFaces() const { return targetFaces; }
    const IdMap& GetMarginalEdges() const { return marginalEdges; }
    const ElementSet& GetInnerEdges() const { return innerEdges; }

protected:
    _AX_BODY* workBody = nullptr;
    _AX_BODY* originalBody = nullptr;
    _AX_BODY* savedCurrentBody = nullptr;
    // Original edge bounding a face that was not copied -> id of its copy.
    IdMap marginalEdges;
    // Original edges all of whose faces were copied.
    ElementSet innerEdges;
    // Every original face copied into the work body.
    FaceSet targetFaces;
    // Original shell -> id of the work shell its faces' copies go into.
    IdMap shellMap;
    // Original volume -> id of a work volume made for one of its shells.
    IdMultiMap volumeMap;

private:
    // Copies one face (target or surrounding) with its shell mapping and
    // "$OrgFaceId". 0; iCopyCode or iShellCode.
    int CopyOneFace(const char* acName, AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, int iCopyCode,
                    int iShellCode);
    // Deletes what a failed copy-back made in the original body: the new
    // faces and the edges and vertices the copies brought, not the seeded
    // marginal ones.
    void RollBackCopyBack(AX_MAPPING_ARRAY* pzMapping, const std::vector<AX_ELEMENT*>& vpzSeeded);

    // The shells that the running copy-back made in the original body.
    std::vector<AX_ELEMENT*> m_vpzNewShell;
};

// The faces around an edge, one per uv-curve in the order of the edge's
// uv-curve ring (a face using the edge twice is listed twice). With faces
// the all-ones pointer value only the count is returned; otherwise an
// ax_calloc array (the caller frees it with ax_free). An edge without
// uv-curve gives count 0 and leaves *faces alone. 0; 1 null edge or count;
// 2 allocation; 3 a uv-curve without loop or face (no array handed out).
int ax_gtfceg(AX_ELEMENT* edge, int* count, AX_ELEMENT*** faces);

#endif
