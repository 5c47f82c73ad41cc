/*
 * Holds the fixed table that pairs system attribute names with format-3 property keys and two
 * flags; assigning it replaces earlier rows, so repeated calls do not pile up.
 */
#include "vuq_element/conversion/st_GetPartPropertyConfingList.h"

// The flags follow the key: own component first, line breaks second. $Description has both,
// $NFName only the first, $ChangeHistory only the second.
void st_GetPartPropertyConfingList(std::vector<KelPartPropertyConfing>* pvecRow)
{
    *pvecRow = {
        {"CONFIG_NAME", "$ConfigName", false, false},
        {"DESCRIPTION", "$Description", true, true},
        {"NFNAME", "$NFName", true, false},
        {"PART_COMMENT", "$PartComment", false, false},
        {"PART_DEFINITION", "$PartDefinition", false, false},
        {"PART_NAME", "$PartName", false, false},
        {"PART_NUMBER", "$PartNumber", false, false},
        {"PART_REVISION", "$PartRevision", false, false},
        {"PART_SOURCE", "$PartSource", false, false},
        {"PART_VERSION", "$PartVersion", false, false},
        {"TFNAME", "$TFName", true, false},
        {"PART_LAYER", "$PartLayer", false, false},
        {"CHANGE_HISTORY", "$ChangeHistory", false, true},
        {"MATERIAL", "$Material", false, false},
        {"BIN_NAME", "$BinName", false, false},
    };
}
