#pragma once

namespace content {

/// The models that the table SkinSetting_Visitor names: "Visitor_<n>", who come to every park, and for each stage s
/// "Visitor_st<s>_<n>", dressed for its theme, and "Vip_st<s>_<n>".
void RegisterVisitorSkins();

} // namespace content
