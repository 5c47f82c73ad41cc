// Faces on infinite planes are healed as planes: the analytic form of their
// surface is the plane's while healing runs and comes back afterwards,
// unless healing changed the trimmed surface (then the plane form stays).
#ifndef HL_INFINITE_PLANE_FORMS_H
#define HL_INFINITE_PLANE_FORMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

class HlInfinitePlaneForms {
public:
    // The trimmed surfaces are found again by id in the body when the forms
    // are put back, so a trimmed surface deleted meanwhile is skipped.
    explicit HlInfinitePlaneForms(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    ~HlInfinitePlaneForms() { Restore(); }
    HlInfinitePlaneForms(const HlInfinitePlaneForms&) = delete;
    HlInfinitePlaneForms& operator=(const HlInfinitePlaneForms&) = delete;

    // Records the trimmed surface of the face with its modify number and
    // gives its surface the plane form. 0; 1 the trimmed surface, its
    // surface or its modify number cannot be read; the code of
    // ac_SetNbfType.
    int Add(AX_ELEMENT* pzFace);
    // Puts the infinite-plane form back where the modify number is still
    // the recorded one; forgets the records.
    void Restore();

private:
    struct Entry {
        AX_ELEMENT* pzTSur;  // compared only, never followed
        int32_t iId;
        int iModifyNum;
    };
    _AX_BODY* m_pzBody;
    std::vector<Entry> m_v;
};

#endif
