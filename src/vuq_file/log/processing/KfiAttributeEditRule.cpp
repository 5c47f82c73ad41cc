/*
 * Holds what the rules have in common: handler, filter and the rule number kept as the base
 * element's value.
 */
#include "vuq_file/log/processing/KfiAttributeEditRule.h"

#include "mox_utility/base/KxuException.h"

KfiAttributeEditRule::KfiAttributeEditRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                                           int32_t iFilter)
    : vuq::KelElementBase(iRuleNumber), m_pzError(pzError), m_bIsSet(0), m_iFilter(iFilter)
{
    // Failing here lets derived rules use the handler without testing it.
    if (pzError == nullptr)
        throw KxuRuntimeError("pzError", __FILE__, __LINE__);
}

KfiAttributeEditRule::~KfiAttributeEditRule() = default;

std::vector<attr_edit::AttributeKey> KfiAttributeEditRule::GetTargetKeys() const
{
    return {};
}
