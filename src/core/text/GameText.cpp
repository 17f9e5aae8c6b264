/*
 * Hands source texts of code and of templates to the language singleton, which keeps a separate
 * dictionary for each.
 */
#include "core/text/GameText.h"

#include "core/text/LangueModel.h"

namespace pumvale {

std::string GameText::_(std::string_view text) {
    return LangueModel::inst().TransCodeText(text);
}

std::string GameText::TemplateText(std::string_view text) {
    return LangueModel::inst().TransTemplateText(text);
}

} // namespace pumvale
