/*
 * Turns a recipe into an image: the recipe is checked, its family paints on a new cairo surface,
 * and the pixels are taken only if both the family and cairo report success. Failures return an
 * empty image through Fail, which logs the message only when the caller gave no error string.
 */
#include "tools/bake/art/draw.h"

#include "engine/core/log.h"
#include "tools/bake/art/family.h"

namespace bake::art {

namespace {

Image Fail(std::string sentence, std::string* error) {
    if (error) {
        *error = std::move(sentence);
    } else {
        engine::Log::Error(sentence);
    }
    return Image{};
}

}  // namespace

Image Draw(const Recipe& recipe, std::string* error) {
    std::string problem = CheckRecipe(recipe);
    if (!problem.empty()) return Fail(problem, error);
    const Family* family = FindFamily(recipe.family);

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.width, recipe.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    Params params(recipe.params);
    DrawContext context{cr, recipe.width, recipe.height, params};
    std::string drawProblem = family->draw(context);
    // A cairo context keeps its first error, so this one check covers every earlier call; the
    // family's own message takes precedence.
    if (drawProblem.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        drawProblem = std::string("cairo failed: ") + cairo_status_to_string(cairo_status(cr));
    }
    cairo_destroy(cr);
    Image image;
    if (drawProblem.empty()) image = ImageFromSurface(surface);
    cairo_surface_destroy(surface);
    if (!drawProblem.empty()) {
        return Fail(RecipeLabel(recipe) + " (family '" + recipe.family + "'): " + drawProblem,
                    error);
    }
    if (error) error->clear();
    return image;
}

}  // namespace bake::art
