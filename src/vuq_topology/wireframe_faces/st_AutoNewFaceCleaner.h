// Scope guard of the faces an operation makes in the current body: on
// leaving the scope, every face with an id above the body's largest face id
// at construction is deleted unless it was kept, so a failed call leaves
// none of its new faces behind and a successful one no intermediate face.
#ifndef ST_AUTO_NEW_FACE_CLEANER_H
#define ST_AUTO_NEW_FACE_CLEANER_H

#include <cstdint>
#include <set>

class AutoNewFaceCleaner {
public:
    // With bOwnEdges the faces go with the edges and vertices only they use
    // (ax_dlfcal), else their edges stay (ax_delfac); the trimmed surface
    // stays either way. Raises when the largest face id cannot be read.
    explicit AutoNewFaceCleaner(bool bOwnEdges = false);
    AutoNewFaceCleaner(const AutoNewFaceCleaner&) = delete;
    AutoNewFaceCleaner& operator=(const AutoNewFaceCleaner&) = delete;
    // Never throws; failures are logged ("~AutoNewFaceCleaner").
    ~AutoNewFaceCleaner();

    void Keep(int32_t iId) { m_zKeep.insert(iId); }
    // The largest face id when the guard was made.
    int GetMaxFaceIdOrg() const { return m_iMaxFaceIdOrg; }

private:
    int m_iMaxFaceIdOrg = 0;
    bool m_bOwnEdges;
    std::set<int32_t> m_zKeep;
};

#endif
