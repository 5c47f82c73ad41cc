// Sets the face aspect limit of the fillet-face test for a scope and puts
// back the value it found on every way out, so that a caller's own limit
// survives the corner recheck that narrows it.
#ifndef ST_AUTO_FILLET_FACE_RATIO_LIMIT_H
#define ST_AUTO_FILLET_FACE_RATIO_LIMIT_H

#include "vuq_simplify/framework/sp_SimplifySettings.h"

class st_AutoFilletFaceRatioLimit {
public:
    explicit st_AutoFilletFaceRatioLimit(double dLimit) : m_dOld(sp_GetFilletFaceCheckRatio())
    {
        sp_SetFilletFaceCheckRatio(dLimit);
    }
    ~st_AutoFilletFaceRatioLimit() { sp_SetFilletFaceCheckRatio(m_dOld); }
    st_AutoFilletFaceRatioLimit(const st_AutoFilletFaceRatioLimit&) = delete;
    st_AutoFilletFaceRatioLimit& operator=(const st_AutoFilletFaceRatioLimit&) = delete;

private:
    double m_dOld;
};

#endif
