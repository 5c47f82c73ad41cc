/*
 * Joins the four row parts into one flat entry list, built on first use and shared by every lookup
 * here. Each entry pairs a name with the row that does the work, so repeated rows are resolved
 * once, during the build. Lookup by table cuts a slice out of the list by offset and count, while
 * lookup by name scans it from the front.
 */
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>
#include <vector>

namespace {

// Indexed by AxHealTable, as is kTableWord, so both must keep the order of that enum.
const int kTableSize[] = {AX_HEAL_NUM_INITIAL, AX_HEAL_NUM_HEAL, AX_HEAL_NUM_FORM, AX_HEAL_NUM_BODYFORM,
                          AX_HEAL_NUM_MODELFORM};
const char* const kTableWord[] = {"initial", "heal", "form", "bodyform", "modelform"};

struct HealTables {
    std::vector<HealStepEntry> azEntry;  // all five tables, one after the other
    int aiFirst[5] = {0, 0, 0, 0, 0};
    bool bComplete = false;  // every table has its entries
};

// Skips repeat rows, so a repeat resolves to a row with its own operation fields and not to
// another repeat.
const HealStepRow* st_FirstRowNamed(const std::vector<const HealStepRow*>& apzRow, const char* acName)
{
    for (const HealStepRow* pz : apzRow)
        if (!pz->bRepeat && std::strcmp(pz->acName, acName) == 0)
            return pz;
    return nullptr;
}

const HealTables& st_Tables()
{
    static const HealTables zTables = [] {
        HealTables z;
        std::vector<const HealStepRow*> apzRow;
        const HealStepRow* const apzPart[] = {g_azHealRowsInitialHeal0, g_azHealRowsHeal107, g_azHealRowsForm,
                                              g_azHealRowsBodyModelForm};
        const int anPart[] = {g_nHealRowsInitialHeal0, g_nHealRowsHeal107, g_nHealRowsForm,
                              g_nHealRowsBodyModelForm};
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < anPart[p]; ++i)
                apzRow.push_back(&apzPart[p][i]);
        int nAll = 0;
        // Running sums of the sizes give the offsets 0, 2, 215, 296 and 304, and a total of 327
        // rows.
        for (int t = 0; t < 5; ++t) {
            z.aiFirst[t] = nAll;
            nAll += kTableSize[t];
        }
        z.bComplete = static_cast<int>(apzRow.size()) == nAll;
        for (const HealStepRow* pz : apzRow) {
            const HealStepRow* pzStep = pz->bRepeat ? st_FirstRowNamed(apzRow, pz->acName) : pz;
            // A repeat without a first row still gets an entry, with a null step, so that later
            // entries keep their positions.
            if (pzStep == nullptr)
                z.bComplete = false;
            z.azEntry.push_back({pzStep, pz->acName});
        }
        return z;
    }();
    return zTables;
}

}  // namespace

const HealStepEntry* st_GetHealStepTable(AxHealTable eTable, int* pnEntry)
{
    if (pnEntry != nullptr)
        *pnEntry = 0;
    if (eTable < AX_HEAL_TABLE_INITIAL || eTable > AX_HEAL_TABLE_MODELFORM)
        return nullptr;
    const HealTables& z = st_Tables();
    // One missing or surplus row would shift the slices, so a mismatch withholds all five tables.
    if (!z.bComplete)
        return nullptr;
    if (pnEntry != nullptr)
        *pnEntry = kTableSize[eTable];
    return z.azEntry.data() + z.aiFirst[eTable];
}

const char* st_HealTableWord(AxHealTable eTable)
{
    if (eTable < AX_HEAL_TABLE_INITIAL || eTable > AX_HEAL_TABLE_MODELFORM)
        return "";
    return kTableWord[eTable];
}

const HealStepRow* st_FindHealStep(const char* acName)
{
    if (acName == nullptr)
        return nullptr;
    // Does not look at bComplete, hence the null check on each step.
    for (const HealStepEntry& z : st_Tables().azEntry)
        if (z.pzStep != nullptr && std::strcmp(z.acName, acName) == 0)
            return z.pzStep;
    return nullptr;
}

int st_RunHealStepByName(const char* acName, const HealStepTarget& zTarget)
{
    const HealStepRow* pz = st_FindHealStep(acName);
    if (pz == nullptr)
        return ax_Fail("st_RunHealStepByName", 1, "no such step");
    return st_RunHealStep(*pz, zTarget);
}
