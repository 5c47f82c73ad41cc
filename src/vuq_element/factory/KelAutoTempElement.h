// Scope guard of one temporary element (the attribute of a temporary element
// group, a face under construction, a volume): the element goes when the
// scope ends, on every way out.
#ifndef KEL_AUTO_TEMP_ELEMENT_H
#define KEL_AUTO_TEMP_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

#include "mox_utility/base/KxuNonCopyable.h"

class KelAutoTempElement : public KxuNonCopyable {
public:
    // How a face goes: alone, or with the edges and vertices only it uses
    // (a face whose edges were made for it).
    enum FaceDeletion { FACE_ONLY, FACE_WITH_OWN_EDGES };

    explicit KelAutoTempElement(AX_ELEMENT* pzElement = nullptr, FaceDeletion eFace = FACE_ONLY)
        : m_pzElement(pzElement), m_eFace(eFace)
    {
    }
    // Deletes the element unless it is null: a face with ax_delfac (or, for
    // FACE_WITH_OWN_EDGES, ax_dlfcal) keeping its trimmed surface, a loop
    // with ax_dellop keeping its face, a volume with ax_RemoveVolume,
    // anything else (an attribute) with ax_delatr. A failure is only logged
    // ("Free", its code, "DeleteElement").
    ~KelAutoTempElement();

    AX_ELEMENT* Get() const { return m_pzElement; }
    // For an out-parameter that creates the element.
    AX_ELEMENT** GetAddress() { return &m_pzElement; }
    // The element is the caller's again.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* pz = m_pzElement;
        m_pzElement = nullptr;
        return pz;
    }

private:
    AX_ELEMENT* m_pzElement;
    FaceDeletion m_eFace;
};

#endif
