/*
 * Keeps the angle limit, the two edge hooks and the prior-face function in one static record,
 * which the accessors and guards reach through st_Settings(). Angle, filter and validater have no
 * saved slot, so each guard holds the old value in its own member and sets it back when destroyed.
 * The prior-face function has one saved slot, which set and restore shift like a stack of depth
 * one. Overlapping guards of one kind must end in reverse order of creation, as nested scopes do.
 */
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"

#include <cmath>

namespace {

// One record, so that the guards and accessors share one place; plain
// process-wide data, read and written on the caller's thread only.
struct OppositeEdgeSearchSettings {
    double dAngleTol = M_PI / 6.0;
    SP_OPPOSITE_EDGE_FILTER pfFilter = nullptr;
    SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater = nullptr;
    SP_PRIOR_FACE_FUNCTION pfPriorFace = nullptr;
    SP_PRIOR_FACE_FUNCTION pfSavedPriorFace = nullptr;
};

OppositeEdgeSearchSettings& st_Settings()
{
    // Built on the first call, so the defaults are in place even for a caller running during
    // static initialization.
    static OppositeEdgeSearchSettings zSettings;
    return zSettings;
}

} // namespace

double sp_GetOppositeEdgeAngleTol()
{
    return st_Settings().dAngleTol;
}

void sp_SetOppositeEdgeAngleTol(double dAngle)
{
    st_Settings().dAngleTol = dAngle;
}

SP_OPPOSITE_EDGE_FILTER sp_GetOppositeEdgeFilterFunction()
{
    return st_Settings().pfFilter;
}

void sp_SetOppositeEdgeFilterFunction(SP_OPPOSITE_EDGE_FILTER pfFilter)
{
    st_Settings().pfFilter = pfFilter;
}

SP_OPPOSITE_EDGE_PAIR_VALIDATER sp_GetOppositeEdgePairValidater()
{
    return st_Settings().pfValidater;
}

void sp_SetOppositeEdgePairValidater(SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater)
{
    st_Settings().pfValidater = pfValidater;
}

int sp_SetFunctionToGetPriorFace(SP_PRIOR_FACE_FUNCTION pfFunction)
{
    OppositeEdgeSearchSettings& z = st_Settings();
    // Saved before the overwrite: with A current, setting B leaves B current and A saved.
    z.pfSavedPriorFace = z.pfPriorFace;
    z.pfPriorFace = pfFunction;
    return 0;
}

int sp_RestoreFunctionToGetPriorFace()
{
    OppositeEdgeSearchSettings& z = st_Settings();
    z.pfPriorFace = z.pfSavedPriorFace;
    // Emptied, so a second restore in a row installs null.
    z.pfSavedPriorFace = nullptr;
    return 0;
}

SP_PRIOR_FACE_FUNCTION sp_GetFunctionToGetPriorFace()
{
    return st_Settings().pfPriorFace;
}

KspAutoRestoreOppositeEdgeAngleTol::KspAutoRestoreOppositeEdgeAngleTol(double dAngle)
    : m_dOld(sp_GetOppositeEdgeAngleTol())
{
    sp_SetOppositeEdgeAngleTol(dAngle);
}

KspAutoRestoreOppositeEdgeAngleTol::~KspAutoRestoreOppositeEdgeAngleTol()
{
    sp_SetOppositeEdgeAngleTol(m_dOld);
}

KspAutoRestoreOppositeEdgeFilter::KspAutoRestoreOppositeEdgeFilter(SP_OPPOSITE_EDGE_FILTER pfFilter)
    : m_pfOld(sp_GetOppositeEdgeFilterFunction())
{
    sp_SetOppositeEdgeFilterFunction(pfFilter);
}

KspAutoRestoreOppositeEdgeFilter::~KspAutoRestoreOppositeEdgeFilter()
{
    sp_SetOppositeEdgeFilterFunction(m_pfOld);
}

KspAutoRestoreOppositeEdgePairValidater::KspAutoRestoreOppositeEdgePairValidater(
    SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater)
    : m_pfOld(sp_GetOppositeEdgePairValidater())
{
    sp_SetOppositeEdgePairValidater(pfValidater);
}

KspAutoRestoreOppositeEdgePairValidater::~KspAutoRestoreOppositeEdgePairValidater()
{
    sp_SetOppositeEdgePairValidater(m_pfOld);
}

// Both slots are copied, because the set call below overwrites the saved one too.
KspAutoRestorePriorFaceFunction::KspAutoRestorePriorFaceFunction(SP_PRIOR_FACE_FUNCTION pfFunction)
    : m_pfOldCurrent(st_Settings().pfPriorFace), m_pfOldSaved(st_Settings().pfSavedPriorFace)
{
    sp_SetFunctionToGetPriorFace(pfFunction);
}

KspAutoRestorePriorFaceFunction::~KspAutoRestorePriorFaceFunction()
{
    // Written directly, since sp_RestoreFunctionToGetPriorFace would empty the saved slot, and
    // calls within the scope may have shifted both.
    st_Settings().pfPriorFace = m_pfOldCurrent;
    st_Settings().pfSavedPriorFace = m_pfOldSaved;
}
