// The record-file check pre-process: a table of 11 settings, chosen by the
// model's source CAD system and overridable by environment variables,
// decides which repairs run on a body before it is checked or written.
#ifndef AX_CHECKNUT_PRE_PROCESS_H
#define AX_CHECKNUT_PRE_PROCESS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Indices of the settings.
enum AX_CHECKNUT_SETTING {
    AX_PRE_REMOVE_UV = 0,
    AX_PRE_CREATE_TOPOLOGY = 1,
    AX_PRE_MODIFY_PLANE_SIZE = 2,
    AX_PRE_FIX_ILLEGAL_DEGEN_CRV = 3,
    AX_PRE_SEPARATE_OUTER_LOOPS = 4,
    AX_PRE_CHEK_LOOP_DIR = 5,
    AX_PRE_ADJUST_SEAM_REV_SURF = 6,
    AX_PRE_UNUSED = 7,
    AX_PRE_SUR_CLOSED = 8,
    AX_PRE_RESET_SUR_DEGENERATED = 9,
    AX_PRE_BELIEVE_LOOP_ORDER = 10,
    AX_PRE_NUM_SETTING = 11
};

// Reset, the rules of the source system iCadId, as in the table below.
void st_SetPreProcessForChecknutBySource(int32_t iCadId);
// Each of the ten variables that is set overrides its setting.
void st_SetPreProcessForChecknutByEnv();

// Reset, source rules, environment, then ax_ChecknutPreProcessInBody; a
// non-zero result is also pushed.
int ax_ChecknutPreProcessBySourceIdInBody(AX_ELEMENT* pzBody);
// The repairs the settings ask for; the OR of their results.
int ax_ChecknutPreProcessInBody(AX_ELEMENT* pzBody);
int ax_ChecknutPreProcess();
// The same under the name the mesh layer calls it by.
int ax_ChecknutPreProcessAllBodies();
int ax_ChecknutPreProcessBySourceId();

// The 2D geometry of every UV curve of the body removed. 0; 1 a failure
// (pushed).
int st_RemoveUvcInBody(AX_ELEMENT* pzBody);
int st_RemoveUvcInLoop(AX_ELEMENT* pzLoop);

#endif
