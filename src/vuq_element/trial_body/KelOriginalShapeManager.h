// The store of original shapes: the faces that trials replaced, kept as
// they were in stored bodies, so that a replacement can be undone later.
// A stored body is a body of the current model, taken out of the model's
// body list (the model's body enumeration does not see it), with an id
// above the model's largest body id and above every stored body's. It
// holds copies of replaced faces (in one "WorkVol" shell when the first
// face had a face use), keeps only original-feature markers (54) and notes
// (6) among its attributes, and its free edges that border the live body
// carry an identification: the decimal id of that live edge.
//
// The stored body index of a replaced-faces attribute is the position in
// the store's list. A driver initializes the store before its removals when
// it is not initialized yet and terminates it when done; stored bodies and
// replaced-faces attributes live only in between. Process-wide and not
// locked: one driver at a time, on one thread.
//
// KelStoredBodyRestorer is a trial whose work body is a stored body: it
// copies the stored faces back into the live body in place of the faces
// that replaced them.
#ifndef KEL_ORIGINAL_SHAPE_MANAGER_H
#define KEL_ORIGINAL_SHAPE_MANAGER_H

#include "vuq_element/trial_body/KelBody4Trial.h"

#include <vector>

class KelOriginalShapeManager {
public:
    using FaceSet = KelBody4Trial::FaceSet;

    KelOriginalShapeManager() = default;
    // Does nothing; in particular the store stays as it is.
    virtual ~KelOriginalShapeManager() = default;

    // Starts the store, deleting every replaced-faces attribute (51) of the
    // model. 0; 1 "Already initialized."; 2 "Size of the vector is not
    // zero.". Logs and passes exceptions.
    virtual int Initialize();
    // Removes every stored body and every replaced-faces attribute; 0 (also
    // when not initialized: nothing changes). Failures are reported.
    virtual int Terminate();

    // An empty stored body appended to the store; *index (may be null) its
    // position. 0; 1 when the store is not initialized. Throws with the
    // failed callee.
    static int AddNewBody4OriginalShape(int* index);
    // A stored body holding copies of the faces; *index (may be null) its
    // position. 0; 1 not initialized. Throws with the failed callee; the
    // current body is put back in every case.
    static int StoreOriginalShape(const FaceSet& faces, int* index);
    // Copies of the faces added to the stored body at index, joined to the
    // stored faces along the live edges both bordered. 0; 1 not
    // initialized. Throws for an index outside the list or a failed callee.
    static int AppendOriginalShape(int index, const FaceSet& faces);
    // Null for an index outside the list.
    static _AX_BODY* GetBodyWithOriginalShape(int index)
    {
        return index >= 0 && index < static_cast<int>(s_vpzStoredBody.size()) ? s_vpzStoredBody[index] : nullptr;
    }
    static bool IsInitialized() { return s_bInitialized; }
    static int GetStoredBodyCount() { return static_cast<int>(s_vpzStoredBody.size()); }

private:
    static bool s_bInitialized;
    static std::vector<_AX_BODY*> s_vpzStoredBody;
};

class KelStoredBodyRestorer : public KelBody4Trial {
public:
    KelStoredBodyRestorer() = default;
    // The stored body is never the restorer's to remove: it stays in the
    // store with its faces.
    ~KelStoredBodyRestorer() override;

    // Prepares the copy of storedBody's faces into liveBody in place of the
    // count faces: marginal edges by the stored edges' identifications,
    // inner edges, and the live shell of the first face for the stored
    // shell. Logs and throws with the failed callee.
    void SetFacesToBeReplaced(int count, AX_ELEMENT* const* faces, _AX_BODY* storedBody, _AX_BODY* liveBody);
    // Slot 11: KelBody4Trial::UpdateResult(true, -1).
    virtual int UpdateResult();
    using KelBody4Trial::UpdateResult;
};

// Every edge's property "ID" of its first note (type 6) removed: 0; -1
// without a note; 99 after an exception (logged).
int st_RemoveAllIdentification(AX_ELEMENT* pzEdge);
// Moves every element of source into destination (ids renumbered), merges
// the destination's shells into its first and merges its free edges that
// carry the same live-edge identification. 0; 99 when moving or a listing
// fails (logged); failed shell and edge merges are reported only.
int st_MergeEntitiesInBody(_AX_BODY* pzSource, _AX_BODY* pzDestination);

#endif
