// Face records of the modification log, keyed by the face's persistent id
// (text, byte order): the log writer makes one per face before processing
// and reports those whose face is gone afterwards, with a point of the face
// that its deletion stored here. One process-wide table, used from one
// thread, never cleared here.
#ifndef AX_FACE_INFO_FOR_MODIFICATION_LOG_H
#define AX_FACE_INFO_FOR_MODIFICATION_LOG_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct AX_FACE_INFO_FOR_MODIFICATION_LOG {
    int32_t iBodyId = -1;
    int32_t iFaceId = -1;
    uint8_t bDegenerate = 0;
    uint8_t bHeavy = 0;
    uint8_t bDivided = 1;
    // Set by the log writer for faces found after processing.
    uint8_t bPresent = 0;
    AX_ELEMENT* pzFace = nullptr;
    // A point on the face, stored when the face is deleted.
    double adPoint[3] = {0.0, 0.0, 0.0};
    std::string strLogId;
};

using AX_FACE_INFO_TABLE = std::map<std::string, std::unique_ptr<AX_FACE_INFO_FOR_MODIFICATION_LOG>>;

// A new record under the persistent id with the log id; null when the table
// holds the id already (or for a null id).
AX_FACE_INFO_FOR_MODIFICATION_LOG* ax_AddFaceInfoForModificationLog(const char* acPersistId, const char* acLogId);
AX_FACE_INFO_TABLE* ax_GetFaceInfoTableForModificationLog();

// Stores a point of the face in its record before the face goes: a
// sampling point inside the face, or, when none can be made, the start of
// the first uv-curve of its first loop. 0; -1 a face without loops
// (nothing stored); 1 the first loop could not be read (null or wrong-kind
// face); 5 no persistent id; 10 "No face info." or "Invalid face info.".
int ax_StoreInfoOfDeletedFaceForModificationLog(AX_ELEMENT* pzFace);

#endif
