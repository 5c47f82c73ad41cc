// The general-step removal loop in one body (the body itself or a trial
// work body): round by round the general steps are ordered by ease, their
// faces to remove decided, the body prepared (closed edges and U-shape
// inner-loop edges broken, closed and revolved faces around divided), the
// faces removed record by record, and the general-step check run again on
// what the round created or changed; at most 100 rounds. Results: 0; 99
// (logged) unless said otherwise.
#ifndef ST_REMOVE_ALL_GENERAL_STEP_IN_ONE_WORK_BODY_H
#define ST_REMOVE_ALL_GENERAL_STEP_IN_ONE_WORK_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

int st_RemoveAllGeneralStepInOneWorkBody(_AX_BODY* pzBody, AX_SP_STEP_REMOVAL_OPTION* pzOpt);
// One round: *piMaxFaceIdBeforeRemoval the largest face id before the face
// removals, *psetFaceIdForRecheck the faces they modified.
int st_RemoveGeneralStepInOneWorkBodyOnce(_AX_BODY* pzBody, AX_SP_STEP_REMOVAL_OPTION* pzOpt,
                                          int32_t* piMaxFaceIdBeforeRemoval, std::set<int32_t>* psetFaceIdForRecheck);
// The walls of a step that could not be removed alone join the record that
// removes one of its sides and keeps the other.
int st_AppendFailedGeneralStep2RemovalInfo(AX_ELEMENT* pzStep, ST_GENERAL_STEP_REMOVAL_RECORDS* pvRecord);
// Face id -> temporary wall groups (attributes) of the steps it took part in.
using ST_WALL_GROUP_MAP = std::map<int32_t, std::vector<AX_ELEMENT*>>;
int st_UpdateTargetSFaceWallOfGeneralStepCheck(_AX_BODY* pzBody, int32_t iMaxFaceIdBefore,
                                               const ST_WALL_GROUP_MAP& mWallGroup,
                                               const std::set<int32_t>& setFaceIdForRecheck,
                                               AX_SP_STEP_REMOVAL_OPTION* pzOpt);
int st_CheckGeneralStep4AllTargetSFace(_AX_BODY* pzBody, AX_SP_STEP_REMOVAL_OPTION* pzOpt);
int st_AttachLoopTypeAllInBody(_AX_BODY* pzBody);
int st_CollectUShapeCurveInInnerLoopRelated2StepAllInBody(_AX_BODY* pzBody, int eStepType, st_ElementIdSet* psetEdge);
// Raises when a query fails.
bool st_IsUShapeEdge(const double adTole[3], AX_ELEMENT* pzEdge);
int st_BreakUShapeCurve(AX_ELEMENT* pzEdge);
int st_ConnectEdgeGroup(int nGroup, AX_ELEMENT* const* apzGroup);
int st_GetInternalVerticesFromEdges(int nEdge, AX_ELEMENT** apzEdge, int* pnVertex, AX_ELEMENT*** papzVertex);

#endif
