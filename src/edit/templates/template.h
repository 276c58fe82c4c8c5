#pragma once
// Built-in template molecules of creation mode: fixed geometries by name, loaded into an empty
// molecule from the program popup.

#include <cstdint>
#include <span>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::edit::templates {

struct TemplateAtom {
  std::string_view symbol;
  double x = 0, y = 0, z = 0;  ///< Angstrom
};

struct Template {
  std::string_view name;  ///< the popup row
  std::span<const TemplateAtom> atoms;
};

/// The small molecules: formaldehyde, propenal, hexatrienal, benzene, ferrocene.
std::span<const Template> small_molecules();
/// The conjugated polyenes, butadiene to the octaene, with the cis forms.
std::span<const Template> polyenes();
/// Porphyrin (also as "porphin (c2h)"), zinc porphyrin and chlorin.
std::span<const Template> porphyrins();
/// Tetraphenyl zinc porphyrin.
std::span<const Template> tetraphenyl_porphyrin();
/// 9-cis retinal and the 11-cis retinal protonated Schiff base with perchlorate.
std::span<const Template> retinals();
/// All-trans peridinin.
std::span<const Template> peridinin();

/// The template of that name (case ignored), nullptr for none.
const Template* find_template(std::string_view name);

/// load_molecules: the template of that name into atoms 1..n, every atom of the capacity first
/// unselected and without valence code or pi mark; the new atoms get clean slots (no charge or
/// residue label) and Qcharges is cleared. A name that is no template changes no atom. True
/// when a template was loaded.
bool load_molecules(core::Globals& g, std::string_view name);

}  // namespace vextal::edit::templates
