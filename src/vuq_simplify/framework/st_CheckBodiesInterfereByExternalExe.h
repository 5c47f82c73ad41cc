// Interference among the bodies of the current model, answered by the
// outside checker program "qrvIntrCheck" in the checker folder: the model is
// written to a temporary neutral file, the program is started on it (from an
// argument vector, never through a shell) and its result file is read back.
// Only a normal exit with status 0 and a well-formed result file count as an
// answer; anything else is a failure with a code, never "no interference".
#ifndef ST_CHECK_BODIES_INTERFERE_BY_EXTERNAL_EXE_H
#define ST_CHECK_BODIES_INTERFERE_BY_EXTERNAL_EXE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct InterferenceCheckResult {
    struct Side {
        int32_t bodyId = -1;
        std::vector<int32_t> instancePath;
    };
    Side side[2];
    std::vector<std::pair<int32_t, int32_t>> facePairs;
};
using InterferenceCheckResultList = std::vector<InterferenceCheckResult>;

// A line buffer that doubles whenever a line fills it.
struct AutoExpandableBuffer {
    char* data = nullptr;
    int32_t size = 0;
    AutoExpandableBuffer() = default;
    AutoExpandableBuffer(const AutoExpandableBuffer&) = delete;
    AutoExpandableBuffer& operator=(const AutoExpandableBuffer&) = delete;
    ~AutoExpandableBuffer();
    // Result of ax_calloc; 100 on an exception.
    int Initialize(int32_t nSize);
    // The next whole line (line end kept) in data, or null at the end of the
    // file or when growing fails.
    const char* ReadLine(FILE* pFile);
};

// One whole run; records are appended behind what the list holds.
int st_CheckBodiesInterfereByExternalExe(InterferenceCheckResultList* pvzResult);
// The current model as version 2 neutral file for the program.
int st_WriteQox(const char* acPath);
// Edges of the body with exactly one uv curve; the caller frees *papzEdge
// with ax_free.
int st_CollectAllFreeEdgesInBody(_AX_BODY* pzBody, int32_t* pnEdge, AX_ELEMENT*** papzEdge);
int st_StoreBody4ExternalCheck(AX_ELEMENT* pzBody);
int st_CheckTFaceSenseInBody(AX_ELEMENT* pzBody);
// Runs the program from the argument vector in the current directory and
// waits for it; 0 only for a normal exit with status 0.
int st_ExecuteProcess(const std::vector<std::string>& vstrArgument);
int st_LoadBodyData2(_AX_BODY* pzBody, int& iOption);
int st_SetSequentialAttrIdInBody(_AX_BODY* pzBody);
int st_TranscribeInterferenceCheckerLog(const char* acLogFile);
// 0 when every data line parsed; a failed line is still appended (side ids
// -1 where it failed) and makes the result 99.
int st_ReadResultLog(const char* acResultFile, InterferenceCheckResultList* pvzResult);
int st_Parse1LineOfResultLog(const char* acLine, InterferenceCheckResult* pzRecord);
int st_DeleteTemporaryFiles(const char* acModelFile, const char* acResultFile, const char* acLogFile);

// The command line's argument vector (the program, then its options).
// Throws KxuRuntimeErrorWithMsg when the program's path would reach PATH_MAX.
std::vector<std::string> st_BuildCheckerArguments(const std::string& strFolder, const std::string& strModelFile,
                                                  const std::string& strResultFile, const std::string& strLogFile,
                                                  const std::string& strTempDir, double dTolerance);
// The base name of a model file name.
std::string st_ModelBaseName(const char* acModelFile);

#endif
