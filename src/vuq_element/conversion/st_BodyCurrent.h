// The body a repair works on made current for the repair's duration (new
// elements take their ids from the current body); the caller's current
// body comes back when the scope ends.
#ifndef ST_BODY_CURRENT_H
#define ST_BODY_CURRENT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/ax_CurrentBody.h"

class StBodyCurrent {
public:
    explicit StBodyCurrent(AX_ELEMENT* pzBody)
    {
        _AX_BODY* pzCurrent = nullptr;
        _AX_BODY* pz = reinterpret_cast<_AX_BODY*>(pzBody);
        m_bOk = pz != nullptr && ((ax_GetCurrentBody(&pzCurrent) == 0 && pzCurrent == pz) || ax_SetCurrentBody(pz) == 0);
    }
    bool Ok() const { return m_bOk; }

private:
    vuq::KelKeepCurrentBody m_zKeep;
    bool m_bOk = false;
};

#endif
