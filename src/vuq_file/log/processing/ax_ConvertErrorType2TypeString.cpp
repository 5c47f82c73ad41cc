#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"

#include <cstring>

namespace {

struct st_ErrorTypeName {
    int iType;
    const char* acName;
};

const st_ErrorTypeName s_azErrorTypeName[] = {
    {AX_ERR_FAIL_TO_OPEN_INPUT_FILE, "Fail2OpenInputFile"},
    {AX_ERR_CORRUPT_INPUT_FILE, "CorruptInputFile"},
    {AX_ERR_FAIL_TO_START_CAD, "Fail2StartCAD"},
    {AX_ERR_FAIL_TO_WRITE_OUTPUT_FILE, "Fail2WriteOutputFile"},
    {AX_ERR_EMPTY_PART, "EmptyPart"},
    {AX_ERR_EMPTY_ASSEMBLY, "EmptyAssembly"},
    {AX_ERR_FAIL_TO_CONVERT_ENTITY, "Fail2ConvertEntity"},
    {AX_ERR_FAIL_TO_STITCH, "Fail2Stitch"},
    {AX_ERR_FAIL_TO_TRIM_SURFACE, "Fail2TrimSurface"},
    {AX_ERR_LARGE_MODIFICATION, "LargeModification"},
    {AX_ERR_BROKEN_G1_CONTINUITY, "BrokenG1Continuity"},
    {AX_ERR_ELEMENT_NAME_MODIFICATION, "ElementNameModification"},
    {AX_ERR_FAIL_TO_CONVERT_COMPONENT, "Fail2ConvertComponent"},
    {AX_ERR_SKIPPED_PMI, "SkippedPMI"},
    {AX_ERR_LOSS_OF_PMI_PROPERTY, "LossOfPMIProperty"},
    {AX_ERR_PROPERTY_ERROR, "PropertyError"},
    {AX_ERR_INVALID_TOLERANCE, "InvalidTolerance"},
    {AX_ERR_FAIL_TO_SIMPLIFY, "Fail2Simplify"},
    {AX_ERR_MEMORY_FULL, "MemoryFull"},
    {AX_ERR_CAD_API_FAILURE, "CADApiFailure"},
    {AX_ERR_FAIL_TO_CONVERT_HARNESS, "Fail2ConvertHarness"},
    {AX_ERR_FREE_EDGE, "FreeEdge"},
    {AX_ERR_FAIL_TO_MAKE_PERIODIC, "Fail2MakePeriodic"},
    {AX_ERR_SIMPLIFY_ERROR_ELEMENT, "SimplifyErrorElement"},
    {AX_ERR_NEGATIVE_WEIGHT, "NegativeWeight"},
    {AX_ERR_FACE_CHANGED_SRF_TYPE, "FaceChangedSrfType"},
    {AX_ERR_OFFSET_FAILURE, "OffsetFailure"},
    {AX_ERR_SKIPPED_KINEMATICS, "SkippedKinematics"},
};

} // namespace

int ax_ConvertErrorType2TypeString(int iType, char* acText)
{
    const char* acName = "Undefined";
    for (const st_ErrorTypeName& z : s_azErrorTypeName)
        if (z.iType == iType)
            acName = z.acName;
    std::strcpy(acText, acName);
    return 0;
}
