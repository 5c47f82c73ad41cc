// Sets the face aspect limit of the fillet-face test for a scope and puts
// back the value it found on every way out, so that a caller's own limit
// survives the corner recheck that narrows it.
#ifndef ST_AUTO_FILLET_FACE_ASPECT_LIMIT_H
#define ST_AUTO_FILLET_FACE_ASPECT_LIMIT_H

#include "vuq_simplify/framework/sp_SimplifySettings.h"

class st_AutoFilletFaceAspectLimit {
public:
    explicit st_AutoFilletFaceAspectLimit(double dLimit) : m_dOld(sp_GetFilletFaceCheckRatio())
    {
        sp_SetFilletFaceCheckRatio(dLimit);
    }
    ~st_AutoFilletFaceAspectLimit() { sp_SetFilletFaceCheckRatio(m_dOld); }
    st_AutoFilletFaceAspectLimit(const st_AutoFilletFaceAspectLimit&) = delete;
    st_AutoFilletFaceAspectLimit& operator=(const st_AutoFilletFaceAspectLimit&) = delete;

private:
    double m_dOld;
};

#endif
