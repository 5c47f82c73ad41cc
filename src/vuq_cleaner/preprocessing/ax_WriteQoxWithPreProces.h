// Writing the current model as a neutral file after every body was
// pre-processed (checked once per model, UV curves computed before every
// write), and its reading twin.
//
// The pre-processing runs unless switches 200 WRITE_OLD_FILE and 203
// WRITE_OLD_FILE_REV ask for a version below 3.4 or the environment
// variable QRV_SKIP_PREPROCESS_TO_WRITE_QOX reads as 1. Switch 44
// UV_WRITE_SWITCH is 2 while the writer runs; the bodies' marks of UV
// curves created ("$PreprocessedFlags" bit 2) are cleared afterwards.
#ifndef AX_WRITEQOXWITHPREPROCES_H
#define AX_WRITEQOXWITHPREPROCES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// Options and result flags of the pre-processing driver; the per-body step
// ORs 1 into the out fields.
struct PREPROCESS_OPTIONS {
    int mode;             // 1 before writing, 0 after reading
    uint8_t noExpand;     // 1 skips the occurrence-tree step
    uint8_t preProcessed; // out: a body not checked before was checked now
    uint8_t uvCreated;    // out: UV curves were computed for a body
    uint8_t treeModified; // out: an omitted child-instance list was built
};

// "$PreprocessedFlags" bits of a body's comp rep.
enum AX_PREPROCESSED_FLAG : int32_t {
    AX_PREPROCESSED_CHECKED = 1,
    AX_PREPROCESSED_UV_CREATED = 2,
};

// Writes the current model to the output file that ax_stflwt opened. Bit 0
// of uFlags: 0 q3_wrtall, 1 ax_wrtall; bit 1 skips the occurrence-tree
// step; other bits are ignored. 0 on success; 99 when the writer failed or
// a body's pre-processing failed (logged). On failure no file is left under
// the output name: the output stream is closed and the file removed.
int ax_WriteQoxWithPreProces(unsigned uFlags);

// Reads the open input file into the current model and pre-processes what
// was read. Bit 0 of uFlags: 0 the format-3 reader, 1 the legacy reader;
// bit 1 skips the occurrence-tree step; a higher bit gives 1 ("invalid
// input (iFlags)"). *piPreProcessed (when given) is 1 when a body was
// checked now or the occurrence tree changed.
int ax_ReadQoxWithPreProcess(unsigned uFlags, int* piPreProcessed);
// The raw reader with the approximation of analytic forms off.
int ax_ReadRawQoxWithPreProcess(int* piPreProcessed);
// iReadMode 0 format-3, 1 legacy (all bodies), 2 raw. 0, or 99 (logged).
int st_ReadQoxWithPreProcess(int iReadMode, bool bNoExpand, int* piPreProcessed);

// ---- Driver steps, open to their callers and tests ----

// The per-body step over the given bodies (all bodies of the current model
// when null), then the occurrence-tree step unless noExpand. 0, or 99 when
// an error reached it (logged; later bodies are not pre-processed).
int st_CheckAndDoPreprocess(PREPROCESS_OPTIONS* pzOptions, const std::vector<_AX_BODY*>* pvBody);
// All bodies of the current model in list order; raises "ax_GetModelAllBody".
std::vector<_AX_BODY*> st_GetAllBody();
// Each body made current in turn and given to the function (its result is
// ignored); an error ends the loop and is passed on after logging.
void st_DoForAll(const std::vector<_AX_BODY*>& vBody, void (*pfFunction)(_AX_BODY*));
void st_DoForAllWithData(const std::vector<_AX_BODY*>& vBody, void (*pfFunction)(_AX_BODY*, void*), void* pData);
// Builds every omitted child-instance list of the current occurrence tree;
// true when one was omitted.
bool st_ExpandModelOccTree();
// Clears bit 2 of the bodies' marks.
void st_ClearUvCreatedFlag(const std::vector<_AX_BODY*>& vBody);
void st_ClearUvCreatedFlagInBody(_AX_BODY* pzBody);

// Clears the marks of UV curves created when it goes: of the bodies of the
// list it was given (as they are then), or of all bodies of the current
// model. Never throws.
class UvCreatedFlagRemover {
public:
    UvCreatedFlagRemover() = default;
    explicit UvCreatedFlagRemover(const std::vector<_AX_BODY*>* pvBody) : m_pvBody(pvBody) {}
    UvCreatedFlagRemover(const UvCreatedFlagRemover&) = delete;
    UvCreatedFlagRemover& operator=(const UvCreatedFlagRemover&) = delete;
    ~UvCreatedFlagRemover();

private:
    const std::vector<_AX_BODY*>* m_pvBody = nullptr;
};

#endif
