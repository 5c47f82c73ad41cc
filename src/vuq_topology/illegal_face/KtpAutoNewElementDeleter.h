// Scope guards that delete, when their scope ends, the elements of one kind
// that an operation created since the guard was made, unless the operation
// disarmed the guard (it keeps what it made).
//
// Indexed policies tell new from old by id: every id above the largest one
// at construction is new. Unknown policies record the isolated edges present
// at construction in a temporary element group: every isolated edge outside
// it is new, an old edge that became isolated included.
//
//   KtpAutoNewFaceDeleter            faces, deleted with what only they used
//   KtpAutoNewIsoEdgeDeleter         new edges that ended in no face
//   KtpAutoUnknownIsoEdgeDeleter     isolated edges not isolated before
#ifndef KTP_AUTO_NEW_ELEMENT_DELETER_H
#define KTP_AUTO_NEW_ELEMENT_DELETER_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <set>

// ---- Policy bases: id range, look-up by id, deletion ----
// GetMaxElementID throws with the callee's name when the id cannot be read;
// FindElementByID gives null for an id that names nothing. OnDeleteElement
// logs a failed deletion (ax_ErrorClear) and returns its code.

class KtpAutoNewEdgeDeleterPolicyBase {
public:
    virtual ~KtpAutoNewEdgeDeleterPolicyBase() = default;
    virtual bool OnIsTargetElement(AX_ELEMENT*) { return true; }
    // The edge with all its uv-curves.
    virtual int OnDeleteElement(AX_ELEMENT* pzEdge);
    static int32_t GetMaxElementID();
    static AX_ELEMENT* FindElementByID(int32_t iId);
};

class KtpAutoNewFaceDeleterPolicyBase {
public:
    virtual ~KtpAutoNewFaceDeleterPolicyBase() = default;
    virtual bool OnIsTargetElement(AX_ELEMENT*) { return true; }
    // The face with its edges and vertices that no other face uses.
    virtual int OnDeleteElement(AX_ELEMENT* pzFace);
    static int32_t GetMaxElementID();
    static AX_ELEMENT* FindElementByID(int32_t iId);
};

class KtpAutoNewShellDeleterPolicyBase {
public:
    virtual ~KtpAutoNewShellDeleterPolicyBase() = default;
    virtual bool OnIsTargetElement(AX_ELEMENT*) { return true; }
    virtual int OnDeleteElement(AX_ELEMENT* pzShell);
    static int32_t GetMaxElementID();
    static AX_ELEMENT* FindElementByID(int32_t iId);
};

class KtpAutoNewVolumeDeleterPolicyBase {
public:
    virtual ~KtpAutoNewVolumeDeleterPolicyBase() = default;
    virtual bool OnIsTargetElement(AX_ELEMENT*) { return true; }
    virtual int OnDeleteElement(AX_ELEMENT* pzVolume);
    static int32_t GetMaxElementID();
    static AX_ELEMENT* FindElementByID(int32_t iId);
};

// ---- Indexed policy ----

template <class Base>
class KtpAutoNewIndexedElementDeleterPolicy : public Base {
public:
    KtpAutoNewIndexedElementDeleterPolicy() : m_iMaxId(Base::GetMaxElementID()) {}

    void Disarm() { m_iMaxId = -1; }
    bool IsArmed() const { return m_iMaxId >= 0; }

protected:
    // The targets among the ids above the recorded maximum, in ascending id
    // order; ids that name nothing any more (deleted meanwhile, or by an
    // earlier deletion of this loop) are passed over. Disarms.
    void DeleteNewElements()
    {
        int32_t iLow = 0, iHigh = -1;
        if (m_iMaxId >= 0) {
            iLow = m_iMaxId;
            iHigh = Base::GetMaxElementID();
        }
        m_iMaxId = -1;
        for (int64_t iId = int64_t(iLow) + 1; iId <= iHigh; ++iId) {
            if (m_setKeptId.count(static_cast<int32_t>(iId)) != 0)
                continue;
            AX_ELEMENT* pzElement = Base::FindElementByID(static_cast<int32_t>(iId));
            if (pzElement != nullptr && this->OnIsTargetElement(pzElement))
                this->OnDeleteElement(pzElement);
        }
    }

    int32_t m_iMaxId;
    std::set<int32_t> m_setKeptId;
};

// New edges that lie in no face.
class KtpAutoNewIsoEdgeDeleterPolicy
    : public KtpAutoNewIndexedElementDeleterPolicy<KtpAutoNewEdgeDeleterPolicyBase> {
public:
    // Throws "ax_GetEdgeAllUvc" when the uv-curves cannot be read.
    bool OnIsTargetElement(AX_ELEMENT* pzEdge) override;
};

// ---- Enumerators of unknown elements ----

// Hands out, in the order of the current list, the current elements that
// the recorded set does not hold.
class KtpUnknownElementEnumeratorBase : public KxuNonCopyable {
public:
    ~KtpUnknownElementEnumeratorBase() override;
    // False (and null) when the list is used up.
    bool GetNextElement(AX_ELEMENT** ppzElement);

protected:
    KtpUnknownElementEnumeratorBase() = default;
    // Takes both arrays (ax_calloc blocks) and sorts the recorded one.
    void Take(int nCurrent, AX_ELEMENT** apzCurrent, int nRecorded, AX_ELEMENT** apzRecorded);

private:
    int32_t m_iIndex = -1;
    int m_nCurrent = 0;
    AX_ELEMENT** m_apzCurrent = nullptr;
    int m_nRecorded = 0;
    AX_ELEMENT** m_apzRecorded = nullptr;
};

class UnknownEdgeEnumeratorBase : public KtpUnknownElementEnumeratorBase {
protected:
    UnknownEdgeEnumeratorBase() = default;
};

// The volumes of the current body outside the group (null: nothing).
class UnknownVolumeEnumerator : public KtpUnknownElementEnumeratorBase {
public:
    explicit UnknownVolumeEnumerator(const KtpTempElementGroupBase* pzGroup);
};

// ---- Unknown policy ----

class KtpAutoUnknownIsoEdgeDeleterPolicy : public KtpAutoNewEdgeDeleterPolicyBase {
public:
    // The isolated edges of the current body outside the group (null:
    // nothing).
    class Enumerator : public UnknownEdgeEnumeratorBase {
    public:
        explicit Enumerator(const KtpTempEdgeGroup::Ptr& pGroup);
    };

    // Records the isolated edges of the current body; throws
    // "ax_GetCurrentBody" or "ax_CollectIsolateEdgeInBody".
    KtpAutoUnknownIsoEdgeDeleterPolicy();

    void Disarm() { m_pGroup.Reset(); }
    bool IsArmed() const { return !m_pGroup.IsNull(); }

protected:
    // Every isolated edge now outside the recorded group that is a target;
    // disarms.
    void DeleteNewElements();

    KtpTempEdgeGroup::Ptr m_pGroup;
};

// ---- The guard ----

template <class Policy>
class KtpAutoNewElementDeleter : public Policy {
public:
    KtpAutoNewElementDeleter() = default;
    KtpAutoNewElementDeleter(const KtpAutoNewElementDeleter&) = delete;
    KtpAutoNewElementDeleter& operator=(const KtpAutoNewElementDeleter&) = delete;
    // Never throws: what escapes the deletion is logged.
    ~KtpAutoNewElementDeleter() override
    {
        try {
            DeleteElements();
        } catch (...) {
            ax_Warn("KtpAutoNewElementDeleter::~KtpAutoNewElementDeleter", 99, "unknown exception");
        }
    }

    // Deletes the new targets now and disarms; a second call deletes nothing.
    void DeleteElements()
    {
        KXU_GUARD("KtpAutoNewElementDeleter::DeleteElements", [&] { this->DeleteNewElements(); });
    }
};

using KtpAutoNewFaceDeleter =
    KtpAutoNewElementDeleter<KtpAutoNewIndexedElementDeleterPolicy<KtpAutoNewFaceDeleterPolicyBase>>;
using KtpAutoNewIsoEdgeDeleter = KtpAutoNewElementDeleter<KtpAutoNewIsoEdgeDeleterPolicy>;
using KtpAutoUnknownIsoEdgeDeleter = KtpAutoNewElementDeleter<KtpAutoUnknownIsoEdgeDeleterPolicy>;

#endif
