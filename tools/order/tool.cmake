# The form's fixed picture, drawn when the tool is built.
toolbox_held_pictures(${name})
