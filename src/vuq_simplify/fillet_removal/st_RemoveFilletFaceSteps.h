// The steps of the fillet removal driver that its tests reach one by one.
// Private to sp_RemoveFilletFaceAll.cpp and its tests.
#ifndef ST_REMOVE_FILLET_FACE_STEPS_H
#define ST_REMOVE_FILLET_FACE_STEPS_H

#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using st_FilletGroup = st_ElementIdSet;

// What one trial of a group reads and reports.
struct st_FilletGroupTrial {
    _AX_BODY* pzBody = nullptr;
    double dTol = 0.0;
    double dMaxRadius = 0.0;
    double dAngleTol = 0.0;
    int iPrepareMode = 0;
    int bCreateIntCrvFirst = 0;
    // The model execution count the body pass read.
    int32_t nExecution = 0;
    int iGroupCount = 0;
    // In/out: fillets of the work body before the removal (read when 0).
    int nFilletBefore = 0;
    int nFilletAfter = 0;
    int nRemoved = 0;
    int iStatus = 0;
    int nFailedGroup = 0;
    // Trials whose result was copied back.
    int nAcceptedGroup = 0;
    // Set when the pipeline was stopped by the user.
    bool bInterrupted = false;
    KspRestorationCounts* pmzRestoration = nullptr;
};

// One trial of the group at *piGroup of *pvGroup with the faces of
// *psetCurrent. 0; 99 after an exception (logged).
int st_RemoveFilletFaceOnce(st_FilletGroupTrial* pzRun, st_FilletGroup* psetCurrent,
                            std::vector<st_FilletGroup>* pvGroup, size_t* piGroup,
                            KspBody4TryingFilletRemoval* pzTrial);

// Stable, largest radius first. 0; 10 a radius unreadable; 15 a radius not
// above 0 ("Invalid radius"); the order stays on 10 and 15.
int st_SortFilletGroupsInDescendingOrderOfMaxRadius(std::vector<st_FilletGroup>* pvGroup);
// *pdRadius written only when positive. 0; 20 a fillet-face attribute.
int st_GetMaximumFilletRadiusInFilletGroup(const st_FilletGroup& setGroup, double* pdRadius);

// Deletes every isolated edge of the body (a failed deletion is logged
// and skipped). 0; 11 they cannot be collected.
int st_RemoveIsolatedEdgeInBody(_AX_BODY* pzBody);

// Holds a middle fillet back: its fillet-face attributes and the fillet
// attribute go, the face ids join *pviPended and each face keeps its index
// as its stored identification. 0; 99.
int st_RemovePendedFilletAttr(AX_ELEMENT* pzFillet, std::vector<int32_t>* pviPended);
// Marks the held-back faces (or the new faces carrying their stored ids)
// as selected fillet faces and recognises the fillets again. 0; 99.
int st_ReCheckPendedFillet(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                           const std::vector<int32_t>& viPended, int32_t iMaxFaceIdBefore);

#endif
