#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/records/codec/st_RecordGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"

int st_GetUvcEdgeIdentification(AX_ELEMENT* pzUvc, int nSize, char* acText)
{
    return st_GetUvcElementIdentification("ck_GetUvcEdgeIdentification", pzUvc, false, nSize, acText);
}

int ck_GetUvcEdgeIdentification(AX_ELEMENT* pzUvc, char* acText)
{
    return st_GetUvcEdgeIdentification(pzUvc, AX_IDENTIFICATION_SIZE, acText);
}
