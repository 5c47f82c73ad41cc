// A body kept as it came, for a run that changes it in place without a
// model undo point to go back to: a copy is made first. A run that failed,
// or one that left the body open, with edges of more than two faces or uses
// run the same way, or with more shells, gets the copy back in place of
// what the run left: the body record stays (its handle, its place in the
// model), each element comes back under the id of the original at the same
// place, with the feature attributes and their relations. The elements are
// new records: handles of the body's elements held across a restore are
// stale, and are found again by their ids.
#ifndef KSP_BODY_COPY_GUARD_H
#define KSP_BODY_COPY_GUARD_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace vuq {

class KspBodyCopyGuard {
public:
    // Copies the body into a body of its own (id 0, so that it takes no
    // body id from the run) and reads the body's soundness. Throws when the
    // copy cannot be made; the current body is as before.
    explicit KspBodyCopyGuard(_AX_BODY* pzBody);
    KspBodyCopyGuard(const KspBodyCopyGuard&) = delete;
    KspBodyCopyGuard& operator=(const KspBodyCopyGuard&) = delete;
    // Restores the body unless the run was settled as done, then deletes
    // the copy; never throws (failures are logged). The copy, the judging
    // and the restore run without the host's interrupt, whose status is as
    // before afterwards.
    ~KspBodyCopyGuard();

    // The run succeeded: the body stays as the run left it when it is as
    // sound as it came (0), else the copy is put back (1; 99 when it could
    // not be put back, logged).
    int SettleDone();
    // The run is done and its result is kept as it is, unjudged.
    void Keep() { m_bSettled = true; }

private:
    struct Soundness {
        int nShell = 0;
        int nFree = 0;
        int nManyUse = 0;
        int nSameWay = 0;
    };
    static Soundness Read(_AX_BODY* pzBody);
    int Restore();
    // The ids of the body's elements, list by list, each under a key of
    // where it lies (its vertices' coordinates), which a copy keeps.
    using Key = std::vector<double>;
    using Listing = std::vector<std::map<Key, std::deque<int32_t>>>;
    static Listing List(_AX_BODY* pzBody);
    // Copies the attributes of the kinds that the body copy leaves behind
    // from one body to the other (whose elements are copies of the first's),
    // related to the copies of their elements. *pvCopy gets (original,
    // copy) pairs.
    static void CarryAttributes(_AX_BODY* pzFrom, _AX_BODY* pzTo,
                                std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>* pvCopy);
    void Renumber();

    _AX_BODY* m_pzBody;
    _AX_BODY* m_pzCopy = nullptr;
    Soundness m_zBefore;
    Listing m_zListing;
    // Attribute of the kept copy carried by the guard -> the id of its
    // original in the body.
    std::map<AX_ELEMENT*, int32_t> m_mCarriedId;
    bool m_bSettled = false;
};

} // namespace vuq

#endif
