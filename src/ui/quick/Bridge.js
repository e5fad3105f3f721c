// The script half of ScriptBridge. It gets every name that any template reads from a `view` or a `row`, and makes
// reading one that is not there a warning rather than a silent `undefined`.
(function (viewNames, rowNames) {
    function complain(owner, name) {
        const caller = new Error().stack.split("\n").find(line => line.includes(".qml")) || "";
        console.warn(`${caller}: ${owner} has no '${name}'`);
    }

    function read(view, name) {
        const value = view.$values[name];
        if (value === undefined) {
            complain(view.$owner, name);
        }
        return value;
    }

    function offer(object, name) {
        Object.defineProperty(object, name, {
            get() { return read(this, name); },
            set(value) {
                read(this, name);
                this.$values[name] = value;
            }
        });
    }

    const anyView = {};
    viewNames.forEach(name => offer(anyView, name));

    const anyRow = {};
    rowNames.forEach(name => Object.defineProperty(anyRow, name, { get: () => complain("row", name) }));

    return {
        view(values, owner) {
            const view = Object.create(anyView, { $values: { value: values }, $owner: { value: owner } });
            // Values that a template reads only by a computed name.
            values.keys().filter(name => !(name in anyView)).forEach(name => offer(view, name));
            return view;
        },

        row: fields => Object.setPrototypeOf(fields, anyRow),

        action: handle => (...parameters) => handle.run(parameters),

        translator: ui => (key, ...parameters) => ui.translate(key, parameters, ui.languageRevision)
    };
})
